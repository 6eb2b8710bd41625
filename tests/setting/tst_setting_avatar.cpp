// The avatar editor: the zoom factors of a loaded picture, the smallest accepted file, rotation,
// drags that would uncover the frame, the history strip's pages and delete buttons, what OK
// publishes and stores (only a file that exists), and the slider's snap to tens.

#include "kq_common_filesystem.h"
#include "kq_common_movelabel.h"
#include "kq_dialogdriver.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wimgeditor.h"
#include "kq_setting_wimglabel.h"
#include "kq_setting_wimglistitem.h"
#include "kq_setting_wimgslider.h"
#include "kq_setting_wpotoedit.h"
#include "kq_testenv.h"

#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Returns the path, or an empty string when saving failed, so a caller can check and use the
// result in one expression. The folder has to exist already.
QString writePicture(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG") ? path : QString();
}

QString avatarOp()
{
    return QStringLiteral("XS_PresMyPresence::uploadMyInfo");
}

// Takes the recorded upload calls and keeps the paths of those whose first argument is 5. Taking
// them also empties the record, so a second call returns only what was published since the first.
// A call with too few arguments reads as 0 and is passed over.
QStringList publishedPaths()
{
    QStringList paths;
    for (const QVariantList& call : KqLocalSession::takeCalls(avatarOp()))
        if (call.value(0).toInt() == 5)
            paths << call.value(1).toString();
    return paths;
}

} // namespace

// The tests share one running service and sign in only when they need the account's folder. Those
// that do empty the folder first, so the order of the tests does not change the history they see.
class TestAvatar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::Base).isEmpty());
        KQ_Model_UISetting::getInstance();
        // Replaces the system's file dialog, which would block the test. The function reads
        // m_chosen at the moment of the click, so a test only has to set that member beforehand.
        KQ_Setting_WPotoEdit::setFileChooser([this](QWidget*, const QString&, const QString&, const QString&) { return m_chosen; });
    }

    void cleanupTestCase()
    {
        // The chooser holds a pointer to this test object and must not outlive it.
        KQ_Setting_WPotoEdit::setFileChooser({});
        KqLocalSession::stop();
    }

    void zoomFactorsOfAPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("crop");
        QTest::newRow("256 x 256") << QSize(256, 256) << 60 << 100 << QSize(128, 128);
        // As percentages of the picture, 40 shows it at 400 x 200 and the minimum of 20 at 200 x
        // 100. The lowest factor can therefore be smaller than what covers the 128 x 128 frame in
        // both directions.
        QTest::newRow("1000 x 500") << QSize(1000, 500) << 20 << 40 << QSize(128, 128);
        // The square is cut also where it reaches beyond the picture.
        QTest::newRow("128 x 64") << QSize(128, 64) << 100 << 100 << QSize(128, 64);
        QTest::newRow("3000 x 2000") << QSize(3000, 2000) << 10 << 20 << QSize(128, 128);
    }

    void zoomFactorsOfAPicture()
    {
        QFETCH(QSize, size);
        QFETCH(int, minimum);
        QFETCH(int, value);
        QFETCH(QSize, crop);
        KQ_Setting_WImgEditor editor;
        editor.show();
        // The spy is attached before the picture is loaded, since loading itself sends the first
        // crop.
        QSignalSpy crops(&editor, &KQ_Setting_WImgEditor::sigShowImg);
        editor.loadImage(QPixmap(size));
        QCOMPARE(editor.slider()->minimum(), minimum);
        QCOMPARE(editor.slider()->value(), value);
        // Loading must announce the crop exactly once, although it also sets the slider's range
        // and value.
        QCOMPARE(crops.size(), 1);
        QCOMPARE(crops.first().first().value<QPixmap>().size(), crop);
    }

    void rotationAndZoomSteps()
    {
        KQ_Setting_WImgEditor editor;
        editor.show();
        editor.loadImage(QPixmap(1000, 500));
        QCOMPARE(editor.scale(), 0.4);
        // Four quarter turns come back to 0 and not to 360.
        for (int turn : {90, 180, 270, 0}) {
            editor.slotRotate();
            QCOMPARE(editor.angle(), turn);
        }
        // The picture starts at 40, so each step adds 10. The second 100 shows that a further step
        // at the upper end changes nothing.
        for (int step : {50, 60, 70, 80, 90, 100, 100}) {
            editor.slotZoomIn();
            QCOMPARE(editor.slider()->value(), step);
        }
        // Zooming out stops at the lowest factor (0.2).
        for (int i = 0; i < 12; ++i)
            editor.slotZoomOut();
        QCOMPARE(editor.slider()->value(), 20);
    }

    // The picture moves only while it still covers the 128 x 128 frame.
    void dragsThatUncoverTheFrameAreRefused()
    {
        KQ_Setting_WImgEditor editor;
        editor.show();
        // The positions below are worked out from this size. The frame lies in the middle: (370 -
        // 128) / 2 = 121 to 249 across, and (240 - 128) / 2 = 56 to 184 down.
        QCOMPARE(editor.size(), QSize(370, 240));
        editor.loadImage(QPixmap(256, 256));
        QSignalSpy crops(&editor, &KQ_Setting_WImgEditor::sigShowImg);
        KQ_Setting_WImgLabel* label = editor.imageLabel();
        // The picture is centred as well: (370 - 256) / 2 = 57 and (240 - 256) / 2 = -8.
        QCOMPARE(label->geometry(), QRect(57, -8, 256, 256));
        const QPoint start = label->pos();
        // 57 + 65 = 122 would leave a gap of one pixel at the frame's left side. A refused drag is
        // dropped whole, not shortened to the nearest allowed position, and sends no crop.
        emit label->sigMove(QPoint(65, 0));   // left edge would pass 121
        QCOMPARE(label->pos(), start);
        QCOMPARE(crops.size(), 0);
        // 57 + 64 = 121 puts the left edge exactly on the frame, which is still allowed.
        emit label->sigMove(QPoint(64, 0));
        QCOMPARE(label->pos(), start + QPoint(64, 0));
        QCOMPARE(crops.size(), 1);
        emit label->sigMove(QPoint(0, -65));   // bottom edge would pass 184
        QCOMPARE(label->pos(), start + QPoint(64, 0));
        // From 121 the picture goes to -6, that is 63 left of its start. QRect counts the last
        // pixel as the right edge, so -6 + 256 - 1 = 249.
        emit label->sigMove(QPoint(-127, 0));   // right edge reaches 249 exactly
        QCOMPARE(label->pos(), start + QPoint(-63, 0));
        // One more pixel gives 248 and uncovers the frame.
        emit label->sigMove(QPoint(-1, 0));
        QCOMPARE(label->pos(), start + QPoint(-63, 0));
    }

    void knobReleasedAt73ZoomsTo70()
    {
        KQ_Setting_wImgSlider slider;
        slider.show();
        // The knob's own width is added so that exactly 100 pixels of travel are left, which makes
        // one pixel one percent.
        slider.resize(100 + slider.knob()->width(), 20);
        // Lets the pending resize and layout take effect before the travel is read.
        QCoreApplication::processEvents();
        QCOMPARE(slider.travel(), 100);
        slider.setPercent(0);
        QSignalSpy percent(&slider, &KQ_Setting_wImgSlider::sigPercentage);
        emit slider.knob()->sigMove(QPoint(73, 0));
        QCOMPARE(percent.last().first().toInt(), 73);
        // While dragging, the exact value is reported; only the release rounds it, here from 73
        // down to 70.
        emit slider.knob()->sigRleaseMouse();
        QCOMPARE(percent.last().first().toInt(), 70);
        QCOMPARE(slider.value(), 70);
        // Five more pixels bring the knob to the upper half of that ten, so the release goes up to
        // 80.
        emit slider.knob()->sigMove(QPoint(5, 0));
        emit slider.knob()->sigRleaseMouse();
        QCOMPARE(percent.last().first().toInt(), 80);
    }

    // Files below 128 x 64 are refused with a tip; the editor keeps its picture.
    void smallestAcceptedFile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("accepted");
        // Width and height have separate limits. Each refused row fails on one side only: 127 is
        // one short in width, 63 one short in height.
        QTest::newRow("128 x 64") << QSize(128, 64) << true;
        QTest::newRow("127 x 200") << QSize(127, 200) << false;
        QTest::newRow("200 x 63") << QSize(200, 63) << false;
    }

    void smallestAcceptedFile()
    {
        QFETCH(QSize, size);
        QFETCH(bool, accepted);
        m_chosen = writePicture(m_files.filePath(QStringLiteral("pick.png")), size.width(), size.height());
        // Has to exist before the click: the tip for a refused file is modal, and the driver
        // closes it by rejecting it.
        KqDialogDriver driver;
        KQ_Setting_WPotoEdit window;
        QSignalSpy crops(window.editor(), &KQ_Setting_WImgEditor::sigShowImg);
        window.findChild<QPushButton*>(QStringLiteral("m_btnSelectFile"))->click();
        QCOMPARE(crops.size(), accepted ? 1 : 0);
        QCOMPARE(driver.opened.size(), accepted ? 0 : 1);
        if (!accepted)
            QVERIFY(driver.texts.first().contains(QStringLiteral("请选择大于128x64的图片！")));
        // The folder is remembered for a refused picture too, so the next attempt opens in the
        // same place.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_files.path());
    }

    void pictureDialogStartsWhereAUserLooks_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("home");
        QTest::newRow("no folder chosen yet: the home folder") << QString() << true;
        QTest::newRow("the folder of the last picture") << m_files.path() << false;
        // The folder gone is never created, so the stored path points to nothing, as it would
        // after a removal.
        QTest::newRow("that folder removed since: the home folder") << m_files.filePath(QStringLiteral("gone")) << true;
    }

    // 选择图片 opens in the folder of the picture chosen last, else in the home folder, not in
    // the folder the program happens to run in.
    void pictureDialogStartsWhereAUserLooks()
    {
        QFETCH(QString, stored);
        QFETCH(bool, home);
        KQ_Model_UISetting::getInstance()->setLastOpenPath(stored);
        QStringList opened;
        // Notes the starting folder and returns an empty path, which stands for a cancelled
        // dialog, so no picture is loaded.
        KQ_Setting_WPotoEdit::setFileChooser([&opened](QWidget*, const QString&, const QString& dir, const QString&) {
            opened << dir;
            return QString();
        });
        KQ_Setting_WPotoEdit window;
        window.findChild<QPushButton*>(QStringLiteral("m_btnSelectFile"))->click();
        // The shared chooser is put back before the check. The temporary one refers to the local
        // list, and a failing QCOMPARE would leave the function with it still installed.
        KQ_Setting_WPotoEdit::setFileChooser([this](QWidget*, const QString&, const QString&, const QString&) { return m_chosen; });
        QCOMPARE(opened, QStringList{home ? QDir::homePath() : stored});
    }

    void pagesOfTheHistory_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("down");
        QTest::newRow("7: one page") << 7 << 7 << false;
        // A page holds seven pictures, so the eighth is the first to need a second page.
        QTest::newRow("8: two pages") << 8 << 7 << true;
        QTest::newRow("14: two pages") << 14 << 7 << true;
    }

    void pagesOfTheHistory()
    {
        QFETCH(int, pictures);
        QFETCH(int, rows);
        QFETCH(bool, down);
        QVERIFY(signIn());
        const QString dir = userDir();
        clearFolder(dir);
        // defaultAvate.png is written by the window itself.
        for (int i = 1; i < pictures; ++i)
            QVERIFY(!writePicture(dir + QStringLiteral("h%1.png").arg(i), 130, 130).isEmpty());
        KQ_Setting_WPotoEdit window;
        QCOMPARE(window.history().size(), pictures);
        // The default picture leads the history, whatever the names of the other files are.
        QVERIFY(window.history().first().endsWith(QStringLiteral("/defaultAvate.png")));
        QCOMPARE(window.listWidget()->count(), rows);
        auto* up = window.findChild<QPushButton*>(QStringLiteral("m_btnPageUp"));
        auto* next = window.findChild<QPushButton*>(QStringLiteral("m_btnPageDown"));
        QVERIFY(!up->isEnabled());
        QCOMPARE(next->isEnabled(), down);
        if (pictures == 8) {
            window.show();
            KqTest::saveScreenshot(&window, QStringLiteral("avatar-editor"));
        }
        if (down) {
            next->click();
            // The second page shows only the rest: one picture of 8, seven of 14. It is not filled
            // up with pictures from the first page.
            QCOMPARE(window.listWidget()->count(), pictures - 7);
            QVERIFY(up->isEnabled());
            QVERIFY(!next->isEnabled());
        }
    }

    void firstEntryHasNoDeleteButton()
    {
        QVERIFY(signIn());
        const QString dir = userDir();
        clearFolder(dir);
        QVERIFY(!writePicture(dir + QStringLiteral("h1.png"), 130, 130).isEmpty());
        KQ_Setting_WPotoEdit window;
        // isVisible() is true only inside a shown window, so without this the delete button would
        // count as hidden in both rows.
        window.show();
        for (int row : {0, 1}) {
            auto* item = qobject_cast<KQ_Setting_WImgListItem*>(window.listWidget()->itemWidget(window.listWidget()->item(row)));
            // The button depends on the pointer being over the item. The event is sent directly,
            // so the test does not depend on where the real pointer is.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(item, &enter);
            QCOMPARE(item->deleteButton()->isVisible(), row != 0);
        }
        // Deleting the second picture removes its file and chooses the first again.
        auto* second = qobject_cast<KQ_Setting_WImgListItem*>(window.listWidget()->itemWidget(window.listWidget()->item(1)));
        second->deleteButton()->click();
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("h1.png")));
        QCOMPARE(window.listWidget()->count(), 1);
        QCOMPARE(window.chosenIndex(), 0);
    }

    // A history pick is published as it is; a pick then a zoom is saved as a new braced-UUID file.
    void okPublishesTheChosenFile()
    {
        QVERIFY(signIn());
        const QString dir = userDir();
        clearFolder(dir);
        // Drops uploads recorded by earlier tests, which would otherwise appear in the first list
        // of published paths.
        KqLocalSession::takeCalls(avatarOp());
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();

        KQ_Setting_WPotoEdit picked;
        // A new window has the default picture chosen, so OK can be pressed without a pick.
        QCOMPARE(picked.chosenIndex(), 0);
        picked.findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
        const QString history = dir + QStringLiteral("defaultAvate.png");
        QCOMPARE(publishedPaths(), QStringList{history});
        QCOMPARE(model->getMyAvatarPath(), history);
        // The service's success stores the path again.
        model->slotsetMyAvatarPath(QStringLiteral("/elsewhere.png"));
        picked.slotUpdateMyInfoRst(5, 0);
        QCOMPARE(model->getMyAvatarPath(), history);
        // Neither an answer of another kind than 5 nor one with a result other than 0 may disturb
        // the stored path.
        picked.slotUpdateMyInfoRst(1, 0);
        picked.slotUpdateMyInfoRst(5, 3);
        QCOMPARE(model->getMyAvatarPath(), history);
        // An editor that published nothing ignores the answer to another one's upload.
        KQ_Setting_WPotoEdit idle;
        idle.slotUpdateMyInfoRst(5, 0);
        QCOMPARE(model->getMyAvatarPath(), history);

        KQ_Setting_WPotoEdit zoomed;
        // Any edit turns the picture into a new one, so it no longer matches an entry of the
        // history and the index becomes -1.
        zoomed.editor()->slotRotate();
        QCOMPARE(zoomed.chosenIndex(), -1);
        zoomed.findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
        const QString saved = dir + zoomed.newFileName();
        // A UUID in text form has 36 characters, 32 hexadecimal digits and four dashes, with the
        // braces around them.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}\\.png$")).match(zoomed.newFileName()).hasMatch());
        QVERIFY(QFileInfo::exists(saved));
        // The visible crop is saved and not the whole source picture.
        QCOMPARE(QImage(saved).size(), QSize(128, 128));
        QCOMPARE(publishedPaths(), QStringList{saved});
        QCOMPARE(model->getMyAvatarPath(), saved);
    }

    // A crop that cannot be written, or no folder for the account: a tip, the editor stays,
    // nothing is published or stored.
    void okWithoutAWrittenFileChangesNothing()
    {
        QVERIFY(signIn());
        clearFolder(userDir());
        // Watches the model itself, so a path stored by any route is noticed, even if it equals
        // the old one in the end.
        QSignalSpy stored(KQ_Model_UISetting::getInstance().data(), &KQ_Model_UISetting::sigAvatarChanged);
        KqLocalSession::takeCalls(avatarOp());
        KqDialogDriver driver;
        KQ_Setting_WPotoEdit window;
        window.show();
        window.editor()->slotRotate();
        // The name of the next file is known before OK is pressed, so a folder can take its place
        // and make the save fail on every platform, without changing permissions.
        QVERIFY(QDir().mkpath(userDir() + window.newFileName()));   // a folder where the file would go
        window.findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
        QCOMPARE(driver.opened.size(), 1);
        QVERIFY(window.isVisible());
        QVERIFY(publishedPaths().isEmpty());
        QCOMPARE(stored.size(), 0);

        // A new service run without a sign-in gives the second case. The flag must follow, or a
        // later signIn() would report a session that no longer exists.
        KqLocalSession::stop();
        m_signedIn = false;
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::Base).isEmpty());
        stored.clear();
        m_chosen = writePicture(m_files.filePath(QStringLiteral("pick.png")), 300, 300);
        KQ_Setting_WPotoEdit noFolder;   // nobody signed in: no account, no folder
        QVERIFY(noFolder.userDir().isEmpty());
        noFolder.show();
        noFolder.findChild<QPushButton*>(QStringLiteral("m_btnSelectFile"))->click();
        // Shows that the picture was accepted, so the refusal that follows comes from the missing
        // folder alone.
        QVERIFY(!noFolder.preview().isNull());
        noFolder.findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
        // The driver counts on from the first half of the test: one tip there, one here.
        QCOMPARE(driver.opened.size(), 2);
        QVERIFY(noFolder.isVisible());
        QCOMPARE(stored.size(), 0);
    }

private:
    // Signs in once and keeps the session for the following tests. The settings model is told the
    // user as well, because signing in to the service and choosing the user's settings are
    // separate steps.
    bool signIn()
    {
        if (!m_signedIn) {
            m_signedIn = KqLocalSession::signIn(QStringLiteral("+375291000001"), QStringLiteral("pw123456"));
            KQ_Model_UISetting::getInstance()->setCurrentUser(QStringLiteral("+375291000001"));
        }
        return m_signedIn;
    }

    static QString userDir()
    {
        // The result ends with a slash; the tests append file names to it directly.
        return getUserConfDir(QStringLiteral("+375291000001"));
    }

    static void clearFolder(const QString& dir)
    {
        for (const QString& name : QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::remove(dir + name);
        // A second pass for folders, since okWithoutAWrittenFileChangesNothing() leaves one with
        // the name of a picture, and QFile::remove() does not delete folders.
        for (const QString& name : QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(dir + name).removeRecursively();
    }

    QTemporaryDir m_files;
    // The answer of the replaced file dialog; empty means that nothing was picked.
    QString m_chosen;
    bool m_signedIn = false;
};

KQ_TEST_MAIN(TestAvatar)

#include "tst_setting_avatar.moc"
