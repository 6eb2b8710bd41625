// The personal pages: the card of the own record (gender texts, account title by application
// name, the account elided with the whole number as tool tip), the signature stored only when its
// field loses the focus, the 60-character cut of the operator edition's signature, the display
// name's failure states, and one avatar editor at a time.

#include "kq_customisation.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wpersonal.h"
#include "kq_setting_wpotoedit.h"
#include "kq_setting_wrcspersonal.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// The login name for signIn. The card shows the service number below as the account, which is a
// different string.
const char* const kAccount = "+375291000007";
// Far too long for the 80 pixels that the elision test leaves it, so the card has to cut it.
const char* const kServiceNumber = "291000007000111222333@ims.long-domain.example";

QByteArray world()
{
    // These values are what accountTitleByApplicationName looks for on the card; the gender
    // "female" appears there as "女".
    return QJsonDocument(KqLocalSession::worldFrame(
                             {QJsonObject{{"account", kAccount}, {"dept", "D1"}, {"name", "Alena"}, {"gender", "female"},
                                          {"jobNumber", "E-42"}, {"title", "Engineer"}, {"email", "alena@example.com"},
                                          {"serviceNumber", QLatin1String(kServiceNumber)}}},
                             {QJsonObject{{"account", kAccount}, {"password", "pw123456"}}}))
        .toJson();
}

// Collects the texts of all labels at any depth, so a test can look for a value without knowing
// which label shows it.
QStringList labelTexts(QWidget* page)
{
    QStringList texts;
    for (QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Hands the field a focus-out event directly. sendEvent returns only after the event has been
// handled, so this works on a page that was never shown and the result can be checked on the next
// line.
void focusOut(QWidget* widget)
{
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(widget, &out);
}

} // namespace

// The tests share one signed-in session and one settings model. Those that depend on the
// customisation set it themselves before they build a page. displayName changes the name and
// restarts the services, so it has to sign in again at its end.
class TestPersonal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The directory comes first because its path is handed to kqUseCustomisedModel in the
        // tests below.
        QVERIFY(m_dir.isValid());
        QVERIFY(!KqLocalSession::startServices(world(), KqLocalSession::Services::Base).isEmpty());
        QVERIFY(KqLocalSession::signIn(QLatin1String(kAccount), QStringLiteral("pw123456")));
    }

    void cleanupTestCase()
    {
        KqLocalSession::stop();
    }

    void genderTexts_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("shown");
        QTest::newRow("female") << "female" << "女";
        QTest::newRow("male") << "male" << "男";
        QTest::newRow("男") << "男" << "男";
        // Any other text that is not empty counts as "女"; only an empty gender stays empty.
        QTest::newRow("other") << "x" << "女";
        QTest::newRow("empty") << "" << "";
    }

    void genderTexts()
    {
        QFETCH(QString, gender);
        QFETCH(QString, shown);
        QCOMPARE(KQ_Setting_WPersonal::genderText(gender), shown);
    }

    void accountTitleByApplicationName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("rcs");
        // The two pages differ in the colon: the card uses the narrow ":", the operator page the
        // wide "：". That is why each has its own column.
        QTest::newRow("Ferlo") << "Ferlo" << "KQ账号 :" << "KQ账号 ：";
        QTest::newRow("Calvrenna") << "Calvrenna" << "账号 :" << "账号 ：";
    }

    void accountTitleByApplicationName()
    {
        QFETCH(QString, name);
        QFETCH(QString, card);
        QFETCH(QString, rcs);
        // Set before the pages are built, since the titles are read straight after construction.
        // For the first row the text becomes "[AppName]", then "name=Ferlo".
        kqUseCustomisedModel(m_dir.path(), QStringLiteral("[AppName]\nname=%1\n").arg(name));
        KQ_Setting_WPersonal cardPage;
        KQ_Setting_WRcsPersonal rcsPage;
        // findChildren with first() allows for several labels of this name on the card; the title
        // is the first of them.
        QCOMPARE(cardPage.findChildren<QLabel*>(QStringLiteral("m_labelUcNum")).first()->text(), card);
        QCOMPARE(rcsPage.findChild<QLabel*>(QStringLiteral("m_labelUcNum"))->text(), rcs);
        // The card shows the own record.
        const QStringList texts = labelTexts(&cardPage);
        for (const char* value : {"E-42", "Alena", "女", "Engineer", "alena@example.com"})
            QVERIFY2(texts.contains(QString::fromUtf8(value)), value);
    }

    void accountElidedWithTheWholeNumberAsToolTip()
    {
        kqUseCustomisedModel(m_dir.path(), QString());
        KQ_Setting_WPersonal page;
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        KqTest::saveScreenshot(&page, QStringLiteral("personal-card"));
        QLabel* account = nullptr;
        // The label is found by its tool tip, which has to be the whole number whatever part of it
        // the text shows.
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->toolTip() == QLatin1String(kServiceNumber))
                account = label;
        QVERIFY(account);
        // Narrowing the label is followed by a change of the page from 700 to 690 pixels, so that
        // the page gets a resize event and elides again. The result is waited for because layouts
        // are applied later.
        account->setFixedWidth(80);
        page.resize(690, 600);
        // 0x2026 is the single character "…", not three dots.
        QTRY_VERIFY(page.elidedAccount().endsWith(QChar(0x2026)));
        QCOMPARE(account->text(), page.elidedAccount());
        // Without the ellipsis the rest has to be the beginning of the number, so it is cut at the
        // end and not in the middle.
        QVERIFY(QString::fromLatin1(kServiceNumber).startsWith(page.elidedAccount().chopped(1)));
    }

    void signatureStoredOnlyOnLeavingTheField()
    {
        kqUseCustomisedModel(m_dir.path(), QString());
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        model->slolSetSignature(QStringLiteral("before"));
        // Both pages go through the same steps. The last step sets the model back to "before",
        // which is what the second page expects to find.
        for (bool rcs : {false, true}) {
            // The casts give both branches of the conditional the same type; pointers to two
            // different page classes would not compile here.
            QScopedPointer<QWidget> page(rcs ? static_cast<QWidget*>(new KQ_Setting_WRcsPersonal)
                                             : static_cast<QWidget*>(new KQ_Setting_WPersonal));
            auto* field = page->findChild<QTextEdit*>(QStringLiteral("m_signatureEdit"));
            QCOMPARE(field->toPlainText(), QStringLiteral("before"));
            // The tags show that the signature is handled as plain text: they have to reach the
            // model exactly as typed.
            field->setPlainText(QStringLiteral("<b>typed</b>"));
            // Changing the text alone must not store anything; the model follows only after the
            // focus-out below.
            QCOMPARE(model->getSignature(), QStringLiteral("before"));
            focusOut(field);
            QCOMPARE(model->getSignature(), QStringLiteral("<b>typed</b>"));
            // The model's signal refreshes the field as plain text.
            model->slolSetSignature(QStringLiteral("before"));
            QCOMPARE(field->toPlainText(), QStringLiteral("before"));
        }
    }

    // Each row gives the text before, the cursor position, the text put in, and what must remain
    // of both. A cursor of -1 means that the program sets the whole text.
    void rcsSignatureCutAt60_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");
        const QString eighty = QString(60, QLatin1Char('a')) + QString(20, QLatin1Char('b'));
        const QString fifty = QString(25, QLatin1Char('x')) + QString(25, QLatin1Char('y'));
        // All 80 characters are new, so the 20 "b" at the end go and the cursor stands after the
        // 60th character.
        QTest::newRow("80 pasted at the end") << "" << 0 << eighty << QString(60, QLatin1Char('a')) << 60;
        // 50 + 20 = 70 is 10 too many. The surplus is taken from the end of the pasted part, not
        // from the end of the text: 25 "x", 10 "p" and all 25 "y" remain, with the cursor at 25 +
        // 10 = 35.
        QTest::newRow("20 pasted in the middle of 50")
            << fifty << 25 << QString(20, QLatin1Char('p'))
            << QString(QString(25, QLatin1Char('x')) + QString(10, QLatin1Char('p')) + QString(25, QLatin1Char('y'))) << 35;
        QTest::newRow("program text with the cursor at 0") << "" << -1 << eighty << QString(60, QLatin1Char('a')) << 0;
    }

    void rcsSignatureCutAt60()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);
        kqUseCustomisedModel(m_dir.path(), QStringLiteral("[RCS]\nrcsVersion=true\n"));
        // Set before the page is built, so that the field starts with this text.
        KQ_Model_UISetting::getInstance()->slolSetSignature(start);
        KQ_Setting_WRcsPersonal page;
        auto* field = page.findChild<QTextEdit*>(QStringLiteral("m_signatureEdit"));
        if (cursor < 0) {
            // Set by the program: the cursor stands at 0 and the surplus is cut from the end.
            field->setPlainText(pasted);
        } else {
            // textCursor() returns a copy, so moving it has no effect until it is set back on the
            // field.
            QTextCursor place = field->textCursor();
            place.setPosition(cursor);
            field->setTextCursor(place);
            // Inserts at the cursor and leaves it behind the new text. In the middle row that is
            // position 45, and cutting 10 characters brings it back to 35.
            field->insertPlainText(pasted);
        }
        QCOMPARE(field->toPlainText(), kept);
        QCOMPARE(field->textCursor().position(), cursorAfter);
    }

    void displayName()
    {
        kqUseCustomisedModel(m_dir.path(), QStringLiteral("[RCS]\nrcsVersion=true\n"));
        KQ_Setting_WRcsPersonal page;
        page.show();
        QLabel* name = page.nameLabel();
        QCOMPARE(name->text(), QStringLiteral("Alena"));
        KqTest::saveScreenshot(&page, QStringLiteral("personal-rcs"));
        const QString op = QStringLiteral("XS_PresMyPresence::uploadMyInfo");
        // Empties the record, so that the checks below see only the calls of this test.
        KqLocalSession::takeCalls(op);

        // Double-click to edit; an empty name fails without a service call.
        QTest::mouseDClick(name, Qt::LeftButton);
        QVERIFY(page.nameEdit()->isVisible());
        QCOMPARE(page.nameEdit()->text(), QStringLiteral("Alena"));
        page.nameEdit()->clear();
        // Emitted by hand, because clear() and setText() do not finish an edit by themselves.
        emit page.nameEdit()->editingFinished();
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->property("type").toString(), QStringLiteral("updatefail"));
        QVERIFY(page.failureMark()->isVisible());
        QVERIFY(KqLocalSession::takeCalls(op).isEmpty());

        // A new name is sent and shown.
        QTest::mouseDClick(name, Qt::LeftButton);
        page.nameEdit()->setText(QStringLiteral("Alena K."));
        emit page.nameEdit()->editingFinished();
        // Checked without waiting: the new name is shown before the service has answered.
        QCOMPARE(name->text(), QStringLiteral("Alena K."));
        QCOMPARE(name->property("type").toString(), QStringLiteral("basictext"));
        QVERIFY(!page.failureMark()->isVisible());
        const QList<QVariantList> calls = KqLocalSession::takeCalls(op);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), (QVariantList{1, QStringLiteral("Alena K.")}));
        // Lets the pending answer arrive first, so that the failure set next belongs to the third
        // name and not to this one.
        KqLocalSession::drain();

        // The service answers a failure: the failure state.
        XS_LocalControl::instance()->setNextResult(op, 3);
        QTest::mouseDClick(name, Qt::LeftButton);
        page.nameEdit()->setText(QStringLiteral("Third"));
        emit page.nameEdit()->editingFinished();
        // The request was accepted and fails only with its answer, so the state is waited for. The
        // label keeps "Third" all the same, which the last step relies on.
        QTRY_COMPARE(name->property("type").toString(), QStringLiteral("updatefail"));
        QVERIFY(page.failureMark()->isVisible());

        // A refused request keeps the old name: nobody signed in refuses at once.
        KqLocalSession::stop();
        // Started again without signing in, so the request is refused at once and the label must
        // not take the new name.
        QVERIFY(!KqLocalSession::startServices(world(), KqLocalSession::Services::Base).isEmpty());
        QTest::mouseDClick(name, Qt::LeftButton);
        page.nameEdit()->setText(QStringLiteral("Refused"));
        emit page.nameEdit()->editingFinished();
        QCOMPARE(name->text(), QStringLiteral("Third"));
        // Signs in again, because the next test uses the same session.
        QVERIFY(KqLocalSession::signIn(QLatin1String(kAccount), QStringLiteral("pw123456")));
    }

    void secondAvatarClickRaisesTheOpenEditor()
    {
        kqUseCustomisedModel(m_dir.path(), QString());
        // Declared outside the block so that it outlives the page. A QPointer turns null when its
        // object is deleted, which shows whether the page destroyed its editor.
        QPointer<KQ_Setting_WPotoEdit> editor;
        {
            KQ_Setting_WPersonal page;
            auto* button = page.findChild<QPushButton*>(QStringLiteral("m_btnAvatarEdit"));
            button->click();
            editor = page.avatarEditor();
            QVERIFY(editor && editor->isVisible());
            // Minimised first, so that the second click has to bring the same editor back and not
            // open another.
            editor->showMinimized();
            button->click();
            QCOMPARE(page.avatarEditor(), editor.data());
            QVERIFY(!editor->isMinimized());
            // A stored avatar path that does not load shows the default picture.
            KQ_Model_UISetting::getInstance()->slotsetMyAvatarPath(QStringLiteral("/no/such.png"));
            QVERIFY(!page.findChild<QLabel*>(QStringLiteral("m_labelAvatarShow"))->pixmap().isNull());
        }
        // The page takes its editor with it.
        QVERIFY(!editor);
    }

private:
    // Lives as long as the test object, so the path stays valid for all tests; the directory is
    // removed together with it.
    QTemporaryDir m_dir;
};

KQ_TEST_MAIN(TestPersonal)

#include "tst_setting_personal.moc"
