/*
 * Drives the personal header through real widget events and direct slot calls, then compares what
 * it shows with the settings model, the presence service and the log of service calls. Each test
 * first calls build(), which starts a world with the given presence rows, creates and shows the
 * header and empties the call log. Later checks on calls therefore concern what the test itself
 * caused. The header lives in one shared member that build() fills and cleanup() destroys after
 * each test row, so the lookup helpers work only between the two.
 */
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_wstatusicon.h"
#include "kq_mainframe_signatureinputbox.h"
#include "kq_mainframe_wpersoninfo.h"
#include "kq_mainframeworld.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace KqMainFrameWorld;

// The personal header against the local presence and contact services: name, avatar, presence
// state and the signature that is stored always and uploaded only when it differs.
class TestPersonInfo : public QObject
{
    Q_OBJECT

private:
    // Created by build() and destroyed in cleanup(); the lookup helpers below dereference it
    // without a check, so a test has to call build() before using them.
    std::unique_ptr<KQ_MainFrame_WPersonInfo> m_header;
    // Path of the picture that initTestCase() writes once; the avatar test publishes it and
    // compares the button with the same file.
    QString m_picture;

    // The children are found by object name inside the header, so renaming a widget there makes
    // these lookups return null.
    QLabel* nameLabel() { return m_header->findChild<QLabel*>(QStringLiteral("m_nameLab")); }
    KQ_Mainframe_SignatureInputBox* box() { return m_header->findChild<KQ_Mainframe_SignatureInputBox*>(QStringLiteral("m_personWrite")); }
    QPushButton* avatar() { return m_header->findChild<QPushButton*>(QStringLiteral("m_headPictureBtn")); }
    QPushButton* stateButton() { return m_header->findChild<QPushButton*>(QStringLiteral("m_statBtn")); }
    // Both image helpers convert to one pixel format because QImage's equality also compares the
    // format; equal pixels in two formats would otherwise count as different.
    QImage avatarImage() { return avatar()->icon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    static QImage imageOf(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    // Reads the record from the presence service and not from the header, which lets a test tell
    // an edit that reached the service from one that is merely displayed.
    XS_PresMyData published() { return XS_PresenceFactory::getService()->getMyPresence()->getMyData(); }

    // The presence rows become the third argument of world(). The optional callback runs after the
    // world has started but before the header is constructed, which is the only point where a test
    // can prepare a state the header must find already there.
    void build(const QJsonArray& presence = {}, const std::function<void()>& beforeHeader = {})
    {
        QVERIFY(start(world({}, {}, presence)));
        if (beforeHeader)
            beforeHeader();
        m_header = std::make_unique<KQ_MainFrame_WPersonInfo>();
        m_header->resize(300, 90);
        m_header->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_header.get()));
        drain();
        // The result is dropped on purpose: calls made while starting and building must not be
        // counted by the takeCalls() checks that follow.
        XS_LocalControl::instance()->takeLog();
    }
    // Edits the signature as a user does: a click into the box, typing, Return.
    void typeSignature(const QString& text)
    {
        // If the first click leaves the box without focus, focus is set by hand and the click
        // repeated, so that a click reaches the box while it is focused. The typed keys then go to
        // an edit in progress.
        QTest::mouseClick(box(), Qt::LeftButton);
        if (!box()->hasFocus()) {
            box()->setFocus();
            QTest::mouseClick(box(), Qt::LeftButton);
        }
        // Selecting the old text first makes the typed text replace it; otherwise "new words"
        // would be mixed into the earlier "same".
        box()->selectAll();
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
        drain();
    }

private slots:
    // Runs once before the tests. The face is a plain 60 by 60 square, and it is saved to disk
    // because the presence record carries a path, not an image.
    void initTestCase()
    {
        m_picture = KqTest::tempRoot() + QStringLiteral("/face.png");
        QImage face(60, 60, QImage::Format_ARGB32);
        face.fill(QColor("#2F7BD9"));
        QVERIFY(face.save(m_picture));
    }
    void cleanup() { m_header.reset(); }

    void nameFromThePublishedRecordOrTheContactRecord_data()
    {
        // The first column is what the service publishes, the second what the user must see. An
        // empty nickname counts as absent, so "" leads to "Me Person" from the contact record.
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("shown");
        QTest::newRow("published name") << "Published" << "Published";
        QTest::newRow("empty published name keeps the contact name") << "" << "Me Person";
    }
    void nameFromThePublishedRecordOrTheContactRecord()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, shown);
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", nickname}, {"signature", "hello"}}});
        QCOMPARE(nameLabel()->text(), shown);
        // The settings model must arrive at the same name as the label, hence the same expected
        // value for both.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getMyDisplayName(), shown);
        QCOMPARE(box()->fullText(), QStringLiteral("hello"));
    }

    void signatureStoredAlwaysUploadedOnlyWhenItDiffers()
    {
        // The record already holds "same", so typing "same" again has to store it without a single
        // upload; the next edit differs and has to reach the service.
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}, {"signature", "same"}}});
        typeSignature(QStringLiteral("same"));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignature(), QStringLiteral("same"));
        QCOMPARE(takeCalls(QStringLiteral("XS_PresMyPresence::uploadMyInfo")).size(), 0);

        typeSignature(QStringLiteral("new words"));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignature(), QStringLiteral("new words"));
        QCOMPARE(box()->fullText(), QStringLiteral("new words"));
        // The number of uploads is left open and the first one is examined: its first argument is
        // 0, equal to the status in the record, and its second is the new text.
        const QList<QVariantList> uploads = takeCalls(QStringLiteral("XS_PresMyPresence::uploadMyInfo"));
        QVERIFY(!uploads.isEmpty());
        QCOMPARE(uploads.first().value(0).toInt(), 0);
        QCOMPARE(uploads.first().value(1).toString(), QStringLiteral("new words"));
        // Polled, since the service's record may change only after the event loop has run.
        QTRY_COMPARE(published().signature, QStringLiteral("new words"));
    }

    void longSignatureElidedAndWholeOnClick()
    {
        // Two hundred wide letters cannot fit a header 300 pixels across, so text() is shortened
        // and ends in the ellipsis U+2026, while the tool tip still carries all 200.
        const QString longText = QString(200, QLatin1Char('w'));
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}, {"signature", longText}}});
        QVERIFY(box()->text().size() < longText.size());
        QVERIFY(box()->text().endsWith(QChar(0x2026)));
        QCOMPARE(box()->toolTip(), QStringLiteral("<p>") + longText + QStringLiteral("</p>"));
        // Focus comes first so that the click meets a focused box. The click must swap the
        // shortened text for the whole one and select it, ready to be replaced.
        box()->setFocus();
        QTest::mouseClick(box(), Qt::LeftButton);
        QCOMPARE(box()->text(), longText);
        QCOMPARE(box()->selectedText(), longText);
    }

    void focusWithoutAClickKeepsTheWholeSignature()
    {
        // Guards against the shortened text being taken for an edit. Tabbing in and out leaves the
        // box without any typing, so neither the stored signature nor the service may receive the
        // version with the ellipsis.
        const QString longText = QString(200, QLatin1Char('w'));
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}, {"signature", longText}}});
        box()->setFocus(Qt::TabFocusReason);
        QVERIFY(box()->hasFocus());
        box()->clearFocus();
        drain();
        QCOMPARE(box()->fullText(), longText);
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignature(), longText);
        QCOMPARE(takeCalls(QStringLiteral("XS_PresMyPresence::uploadMyInfo")).size(), 0);
    }

    void signatureShownAsPlainText()
    {
        // Qt may interpret tags in tool tips and in labels with automatic format detection. The
        // tool tips must therefore not contain the raw tags, and the name label must be fixed to
        // plain text.
        const QString markup = QStringLiteral("<img src=\"file:///etc/passwd\">");
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "<b>Me</b>"}, {"signature", markup}}});
        QCOMPARE(box()->fullText(), markup);
        QVERIFY(!box()->toolTip().contains(QLatin1String("<img")));
        QCOMPARE(nameLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!nameLabel()->toolTip().contains(QLatin1String("<b>")));
    }

    void stateShownByCode_data()
    {
        // Codes 0, 1, 2 and 4 each have their own look. Code 3 falls back to online, which makes
        // the codes differ from a plain index into a list of icons.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("online") << 0 << "online" << "在线";
        QTest::newRow("busy") << 1 << "busy" << "忙碌";
        QTest::newRow("away") << 2 << "away" << "离开";
        QTest::newRow("offline 4 shows icon 3") << 4 << "offline" << "离线";
        QTest::newRow("3 is no user state: online") << 3 << "online" << "在线";
    }
    void stateShownByCode()
    {
        QFETCH(int, state);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        build();
        // The slot is called directly, so no published record is needed and the result depends on
        // the code alone.
        m_header->slotUiStautsChanged(state);
        QCOMPARE(m_header->findChild<KQ_Common_WStatusIcon*>()->property("STATUS").toString(), icon);
        QCOMPARE(stateButton()->text(), text);
    }

    // The state button's sizes bound to the language: 86 px in Spanish; in Russian its
    // "language" property is set and the header's sheet applied again, so the Russian rule (a
    // minimum width of 84 px) takes hold.
    void stateButtonByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "es_ES";
        QTest::newRow("Russian") << "ru_RU";
        QTest::newRow("English") << "en_US";
    }
    void stateButtonByLanguage()
    {
        QFETCH(QString, language);
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        // The language has to be stored before build(), because the header is meant to find it
        // while being set up.
        setting->slotSetLanguage(language);
        build();
        m_header->slotUiStautsChanged(1);
        // Removed before the comparisons, since a failing QCOMPARE leaves the function at once and
        // the language would then carry over into later tests.
        setting->getAppSettings()->remove(QStringLiteral("KQ_Setting/Language"));
        QPushButton* button = stateButton();
        const bool spanish = language == QLatin1String("es_ES");
        const bool russian = language == QLatin1String("ru_RU");
        // Compares two truth values: the width must be fixed at 86 for Spanish and must not be for
        // the others. Below, 86 also passes the limit of 84, so Spanish and Russian are expected
        // there and English is not.
        QCOMPARE(button->minimumWidth() == 86 && button->maximumWidth() == 86, spanish);
        QCOMPARE(button->property("language").toString(), russian ? QStringLiteral("Russian") : QString());
        QCOMPARE(button->minimumWidth() >= 84, spanish || russian);
    }

    // The header is built after sign-in: it shows the state already pushed, not an empty button.
    void headerBuiltLaterShowsTheCurrentState()
    {
        // State 1 is set in the callback, before the header exists. The header cannot receive that
        // change as a signal later, so it has to ask for the current state itself.
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}}}, [] {
            KQ_Model_UIGlobalState::getInstance()->initConnections();
            drain();
            KQ_Model_UIGlobalState::getInstance()->changeOnlineStateByUser(1);
            drain();
        });
        QCOMPARE(m_header->findChild<KQ_Common_WStatusIcon*>()->property("STATUS").toString(), QStringLiteral("busy"));
        QCOMPARE(stateButton()->text(), QStringLiteral("忙碌"));
    }

    void offlineFromTheMenuAsksTheUserStateModel()
    {
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}}});
        KQ_Model_UIGlobalState::getInstance()->initConnections();
        drain();
        // Emptied again after the model has been connected, so that the single logout counted
        // below comes from the menu action.
        XS_LocalControl::instance()->takeLog();
        auto* offline = m_header->findChild<QAction*>(QStringLiteral("m_isOffLineAction"));
        QVERIFY(offline);
        QSignalSpy relayed(m_header.get(), &KQ_MainFrame_WPersonInfo::sigTriggered);
        offline->trigger();
        QCOMPARE(relayed.size(), 1);
        // Offline logs the user out of the service; the header follows the model's report.
        QCOMPARE(takeCalls(QStringLiteral("XS_LoginService::logout")).size(), 1);
        QTRY_COMPARE(stateButton()->text(), QStringLiteral("离线"));
    }

    void avatarFallsBackToStoredThenDefault()
    {
        build({QJsonObject{{"account", Me}, {"status", 0}, {"nickname", "Me"}}});
        // A copy of the whole record is edited and pushed back, which changes the avatar and later
        // the signature while leaving the other fields as published.
        XS_PresMyData data = published();
        const QString defaultPath = KQ_MainFrame_WPersonInfo::defaultAvatarPathFor(data.uri);
        // Nothing stored and no published picture: the default avatar, not made round.
        QCOMPARE(avatarImage(), imageOf(QPixmap(defaultPath)));

        data.avatarPath = m_picture;
        XS_LocalControl::instance()->setOwnPresence(data);
        QTRY_COMPARE(KQ_Model_UISetting::getInstance()->getMyAvatarPath(), m_picture);
        QCOMPARE(avatarImage(), imageOf(makeRoundPixmap(QPixmap(m_picture))));

        // A picture that cannot be loaded must leave the last good one in place. Since the avatar
        // should not change, there is nothing in it to wait for; the new signature in the same
        // record shows that the header has processed the update.
        data.avatarPath = KqTest::tempRoot() + QStringLiteral("/missing.png");
        data.signature = QStringLiteral("still here");
        XS_LocalControl::instance()->setOwnPresence(data);
        QTRY_COMPARE(box()->fullText(), QStringLiteral("still here"));
        QCOMPARE(avatarImage(), imageOf(makeRoundPixmap(QPixmap(m_picture))));
    }

    void avatarClickOpensPersonalSettings()
    {
        build();
        // The fake controller must be in place before the click, because the request is observed
        // on its signal.
        KqFakeMainFrame* controller = KqFakeMainFrame::install();
        QVERIFY(controller);
        QSignalSpy asked(controller, &KqFakeMainFrame::sigShowSetting);
        QTest::mouseClick(avatar(), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 0);
    }

    void dragOverTheHeaderReportsOffsets()
    {
        build();
        QSignalSpy moved(m_header.get(), &KQ_MainFrame_WPersonInfo::sigMove);
        // The offset is measured from the press position: from (150, 5) to (160, 12) gives (10,
        // 7). The move event is built by hand so that it reports the left button as held, and
        // sendEvent() delivers it before returning.
        QTest::mousePress(m_header.get(), Qt::LeftButton, {}, QPoint(150, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(160, 12), m_header->mapToGlobal(QPointF(160, 12)), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_header.get(), &move);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(10, 7));
    }
};

KQ_TEST_MAIN(TestPersonInfo)
#include "tst_personinfo.moc"
