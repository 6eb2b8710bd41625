// The contact import's and export's notices as a real X server shows them, without a compositor:
// each stands out from the white window it opens over by an edge drawn all round it, and its
// texts are whole.
#include "kq_contact_waddfriendbox.h"
#include "kq_contact_wcontactcard.h"
#include "kq_contact_wcustomcontactcard.h"
#include "kq_contact_wuserdefcard.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_wloadout.h"
#include "kq_contact_wpromptbox.h"
#include "kq_contact_wselectgroup.h"
#include "kq_contact_wprogress.h"
#include "kq_contacttabworld.h"
#include "kq_testenv.h"

#include <QGuiApplication>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QString Ann = QStringLiteral("+375291000001");   // a contact
const QString Bob = QStringLiteral("+375291000002");   // not a contact

// The notice's edge as the screen shows it: on each side, one of the outermost three lines of
// pixels runs darker than the notice's inside along most of that side (text of the window behind
// may make single dark pixels, never a line).
QStringList edgesMissing(QWidget* notice)
{
    const QRect place = notice->frameGeometry();
    const QImage shown = notice->screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()).toImage();
    const int w = shown.width();
    const int h = shown.height();
    // The inside: the lightest of the points a few pixels in from each side's middle.
    const int inside = qMax(qMax(qGray(shown.pixel(w / 2, 6)), qGray(shown.pixel(w / 2, h - 7))),
                            qMax(qGray(shown.pixel(6, h / 2)), qGray(shown.pixel(w - 7, h / 2))));
    const auto darkLine = [&](auto at, int length) {
        for (int d = 0; d < 3; ++d) {
            int dark = 0;
            // The rounded corners are left out.
            for (int i = 8; i < length - 8; ++i)
                dark += qGray(at(d, i)) + 24 < inside ? 1 : 0;
            if (dark * 10 >= (length - 16) * 9)
                return true;
        }
        return false;
    };
    QStringList missing;
    if (!darkLine([&](int d, int i) { return shown.pixel(i, d); }, w))
        missing << QStringLiteral("top");
    if (!darkLine([&](int d, int i) { return shown.pixel(i, h - 1 - d); }, w))
        missing << QStringLiteral("bottom");
    if (!darkLine([&](int d, int i) { return shown.pixel(d, i); }, h))
        missing << QStringLiteral("left");
    if (!darkLine([&](int d, int i) { return shown.pixel(w - 1 - d, i); }, h))
        missing << QStringLiteral("right");
    return missing;
}

// Labels and buttons of the window whose text is wider or taller than their room, or that stick
// out of the part of the window the screen shows.
QStringList cutLabels(QWidget* window)
{
    QStringList cut;
    const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
        const QRect onWindow(label->mapTo(window, room.topLeft()), room.size());
        if (!room.contains(text) || !shown.contains(onWindow))
            cut << label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const QRect onWindow(button->mapTo(window, QPoint()), button->size());
        if (button->sizeHint().width() > button->width() || !shown.contains(onWindow))
            cut << button->text();
    }
    return cut;
}

QTranslator* installLanguage(const QString& language)
{
    auto* translator = new QTranslator(qApp);
    if (language != QLatin1String("zh_CN")
        && translator->load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")))
        QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

class TestContactLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportNoticeOverTheImportWindow_data();
    void exportNoticeOverTheImportWindow();
    void windowTextsWhole_data();
    void windowTextsWhole();
    void panelsDrawnWhole_data();
    void panelsDrawnWhole();

private:
    QTemporaryDir m_dir;
};

void TestContactLooks::initTestCase()
{
    using namespace KqContactTab;
    QVERIFY(start(world({person(Ann, "Ann"), person(Bob, "Bob Abernathy-Vasquez")}, {group("Family", {member(Ann)})},
                        {presence(Ann, 0), presence(Bob, 2)})));
}

void TestContactLooks::exportNoticeOverTheImportWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    QTest::newRow("en_US") << QStringLiteral("en_US");
}

// The export's progress opens over the import's result window of many rows, as after a large
// import: the notice is drawn whole with its edge, not a white patch cut into the rows.
void TestContactLooks::exportNoticeOverTheImportWindow()
{
    QFETCH(QString, language);
    QScopedPointer<QTranslator> translator(installLanguage(language));
    KQ_Contact_WLoadinDetail behind(40);
    for (int row = 0; row < 40; ++row)
        behind.slotUpdateInfo(QStringLiteral("测试联系人%1").arg(row, 3, 10, QLatin1Char('0')), true, QString());
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    KQ_Contact_WProgress notice({}, m_dir.filePath(QStringLiteral("notice.csv")));
    QCoreApplication::removeTranslator(translator.data());
    QRect place(QPoint(), notice.sizeHint());
    place.moveCenter(behind.frameGeometry().center());
    notice.move(place.topLeft());
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QTRY_COMPARE(edgesMissing(&notice), QStringList());
    QCOMPARE(cutLabels(&notice), QStringList());
}

void TestContactLooks::windowTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : {"zh_CN", "en_US"}) {
        for (const char* window : {"export groups", "import file", "import result", "group choice", "friend request"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(window), QLatin1String(language))))
                << QString::fromLatin1(language) << QString::fromLatin1(window);
    }
}

// The import's and export's windows and the friend request at the size they open with: every
// label and button text whole, inside the part of the window drawn.
void TestContactLooks::windowTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QScopedPointer<QTranslator> translator(installLanguage(language));
    QScopedPointer<QWidget> shown;
    const QStringList groups{QStringLiteral("同事"), QStringLiteral("Family and old friends")};
    if (window == QLatin1String("export groups")) {
        shown.reset(new KQ_Contact_WLoadOut(groups));
    } else if (window == QLatin1String("import file")) {
        shown.reset(new KQ_Contact_WLoadinSelect);
    } else if (window == QLatin1String("import result")) {
        auto* result = new KQ_Contact_WLoadinDetail(3);
        result->slotUpdateInfo(QStringLiteral("Ann"), true, QString());
        result->slotUpdateInfo(QStringLiteral("Bob"), false, QStringLiteral("haveExit"));
        result->slotUpdateInfo(QStringLiteral("Cid"), false, QString());
        shown.reset(result);
    } else if (window == QLatin1String("group choice")) {
        auto* choice = new KQ_Contact_WSelectgroup(20, groups);
        choice->setContactName(QStringLiteral("Ann"));
        shown.reset(choice);
    } else {
        shown.reset(new KQ_Contact_WAddFriendBox(Bob));
    }
    QCoreApplication::removeTranslator(translator.data());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.data()));
    QCOMPARE(cutLabels(shown.data()), QStringList());
}

void TestContactLooks::panelsDrawnWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("card");
    for (const char* language : {"zh_CN", "en_US"}) {
        for (const char* card : {"person", "custom contact", "contact without account", "friend request", "prompt"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(card), QLatin1String(language))))
                << QString::fromLatin1(language) << QString::fromLatin1(card);
    }
}

// The hover cards beside the contact rows and the notices of a friend request and of a failed
// change, over a white window: edged all round, and their texts whole (the card's signature line
// not cut off at its foot).
void TestContactLooks::panelsDrawnWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, card);
    QScopedPointer<QTranslator> translator(installLanguage(language));
    QWidget behind;
    behind.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    behind.resize(600, 500);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    QScopedPointer<QWidget> shown;
    if (card == QLatin1String("person"))
        shown.reset(new KQ_Contact_WContactCard);
    else if (card == QLatin1String("custom contact"))
        shown.reset(new KQ_Contact_WCustomContactCard);
    else if (card == QLatin1String("friend request"))
        shown.reset(new KQ_Contact_WAddFriendBox(Bob));
    else if (card == QLatin1String("prompt"))
        shown.reset(new KQ_Contact_WPromptBox);
    else
        shown.reset(new KQ_Contact_WUserDefCard);
    QCoreApplication::removeTranslator(translator.data());
    shown->adjustSize();
    QRect place(QPoint(), shown->size());
    place.moveCenter(behind.frameGeometry().center());
    shown->move(place.topLeft());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.data()));
    QTRY_COMPARE(edgesMissing(shown.data()), QStringList());
    QCOMPARE(cutLabels(shown.data()), QStringList());
}

KQ_TEST_MAIN(TestContactLooks)
#include "tst_contactlooks_xcb.moc"
