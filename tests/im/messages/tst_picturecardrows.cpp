// The picture and business-card rows: fetching into the receive folder, the thumbnail, the
// picture's menu and Save as, the card's name and number, and the card file left as it came.

#include "kq_common_button.h"
#include "kq_common_filesystem.h"
#include "kq_filefixture.h"
#include "kq_im_picturemsg.h"
#include "kq_im_receivedfile.h"
#include "kq_im_vcardmsg.h"
#include "kq_localsession.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_immsgvcarditemdata.h"
#include "kq_model_uisetting.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <memory>

using namespace KqFileFixture;

// Drives the picture and business-card rows of the message list against fake services and real
// files in a temporary folder. A test builds an item from a message info, adds it to the model and
// constructs a row on the returned index; the fake keeps the paths the row asked to fetch to. The
// test then writes the file itself and emits the item's signal, as a finished or failed transfer
// would, and checks what the row shows. The model is new for each test function and data row,
// while the temporary folder, the services and the UI settings are shared by them all.
class TestPictureCardRows : public QObject
{
    Q_OBJECT

    KqRowModel* m_model = nullptr;
    // Lives as long as the test object, so files made by one test stay until the whole run ends;
    // tests that need their own picture use different file names.
    QTemporaryDir m_files;

    // Relies on the model appending: the index returned is that of the last row, so it belongs to
    // the data just added.
    QModelIndex add(const QSharedPointer<KQ_Common_AbstractItemData>& data)
    {
        m_model->add(data);
        return m_model->index(m_model->rowCount() - 1, 0);
    }
    // Gives the item behind a row so that a test can emit its signals. The cast yields null for an
    // item of another kind, and the raw pointer is valid only while the item is still owned
    // elsewhere, so it is used at once and not kept. Row 0 is the first item a test added, because
    // init() starts with an empty model.
    template <class T>
    T* itemAt(int row)
    {
        return qobject_cast<T*>(m_model->itemData(m_model->index(row, 0)).data());
    }

    // The own flag sets both the direction and the sender's account, which keeps the two
    // consistent. The state is passed through as given: the tests use 0 for a picture still to be
    // fetched, 6 for failed and 7 for rejected.
    static XS_ImImageInfo imageInfo(bool own, const QString& file, int state)
    {
        XS_ImImageInfo info;
        info.stCommonInfo.msgId = QStringLiteral("p1");
        info.stCommonInfo.bSend = own ? 1 : 0;
        info.stCommonInfo.senderAccount = own ? QStringLiteral("+375291000001") : QStringLiteral("+375291000002");
        info.stCommonInfo.msgState = state;
        info.time = QStringLiteral("2015-03-02T23:30:00Z");
        info.filePath = file;
        return info;
    }
    // Counterpart of imageInfo() for cards. Without a summary the field stays empty, which
    // cardUnknown() uses for its last case and cardFileKept() for a card that has not arrived.
    static XS_ImVcardInfo cardInfo(bool own, const QString& file, int state, const QString& summary = QString())
    {
        XS_ImVcardInfo info;
        info.stCommonInfo.msgId = QStringLiteral("v1");
        info.stCommonInfo.bSend = own ? 1 : 0;
        info.stCommonInfo.senderAccount = own ? QStringLiteral("+375291000001") : QStringLiteral("+375291000002");
        info.stCommonInfo.msgState = state;
        info.sendTime = QStringLiteral("2015-03-02T23:30:00Z");
        info.cardFile = file;
        info.cardSummary = summary;
        return info;
    }
    // Writes a plain PNG of the given size and returns its path, or an empty string when saving
    // fails. The same name overwrites the earlier file, as happens with t.png for each row of
    // thumbnail().
    QString picture(const QString& name, int w, int h)
    {
        const QString path = m_files.filePath(name);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, "PNG") ? path : QString();
    }
    // The entries of the menu the row opens, read and closed as it opens; empty when none opens.
    static QStringList menuOf(KQ_IM_PictureMsg& row)
    {
        QStringList entries;
        // Queued before the menu is asked for, because a menu that runs its own event loop would
        // not return until it is closed; the timer fires inside that loop, reads the entries and
        // closes it.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    entries.append(action->objectName());
                menu->close();
            }
        });
        row.slotRightPressEvent();
        // When no menu opened, the timer is still pending here. It has to run before the return,
        // since it captures the local list by reference and would otherwise fire later on a dead
        // variable.
        QCoreApplication::processEvents();
        return entries;
    }

private slots:
    void initTestCase()
    {
        // The expected times are written in UTC, so the zone is fixed before any row formats one.
        // In a zone eight hours ahead, 2015-03-02T23:30:00Z would show as 2015-03-03 07:30:00.
        qputenv("TZ", "UTC");
        // Makes the C library take over the changed TZ variable.
        tzset();
        QVERIFY(KqMsgFixture::startServices());
        QVERIFY(m_files.isValid());
    }
    void init() { m_model = new KqRowModel(this); }
    void cleanup()
    {
        // The rows are locals of the test functions and are gone by now, so the model outlives the
        // rows built on its indexes.
        delete m_model;
        // The dialog replacement is shared state, and the lambdas set by the tests capture locals
        // by reference; it must not survive the test that set it.
        KQ_IM_ReceivedFile::setSaveDialog({});
    }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // ---- Pictures ----

    void thumbnail_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("square") << QSize(100, 100) << QSize(42, 42);
        // The picture is fitted into 58 by 42 with its proportions kept and fractions dropped:
        // 300x100 is limited by the width, and 58 * 100 / 300 = 19.3 gives 19. Likewise 800x200
        // gives 14.5, hence 14, while 100x300 is limited by the height and gets 42 * 100 / 300 =
        // 14 as its width.
        QTest::newRow("wide") << QSize(300, 100) << QSize(58, 19);
        QTest::newRow("wider") << QSize(800, 200) << QSize(58, 14);
        QTest::newRow("tall") << QSize(100, 300) << QSize(14, 42);
        QTest::newRow("small, scaled up") << QSize(20, 10) << QSize(58, 29);
    }
    void thumbnail()
    {
        // Declares a local that hides the helper method of the same name, which is why the helper
        // is called through this-> below.
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QCOMPARE(KQ_IM_PictureMsg::thumbnailSize(picture), thumbnail);
        // The button shows it at that size.
        const QString path = this->picture(QStringLiteral("t.png"), picture.width(), picture.height());
        KqFakeImage* fake = nullptr;
        KQ_IM_PictureMsg row(add(imageItem(imageInfo(true, path, 0), &fake)), nullptr);
        QVERIFY(row.isPictureReady());
        // value(0) gives an invalid size when the icon has none, so a missing icon fails the
        // comparison instead of reading past the list.
        QCOMPARE(row.pictureButton()->icon().availableSizes().value(0), thumbnail);
    }

    // Somebody else's picture not fetched yet: asked into the receive folder under its plain
    // name, nothing shown until the service reports; then the picture, and the menu with it.
    void fetchedIntoReceiveFolder()
    {
        KqFakeImage* fake = nullptr;
        KQ_IM_PictureMsg row(add(imageItem(imageInfo(false, QStringLiteral("../../peer.png"), 0), &fake)), nullptr);
        const QString expected = getRecvDir() + QStringLiteral("peer.png");
        QCOMPARE(fake->accepted.size(), 1);
        // The two leading "../" of the sender's name must not lead out of the receive folder. Both
        // sides are cleaned so that only the place counts, not how the path is spelled.
        QCOMPARE(QDir::cleanPath(fake->accepted.first()), QDir::cleanPath(expected));
        QVERIFY(row.pictureButton()->icon().isNull());
        QVERIFY(!row.isPictureReady());
        QVERIFY(menuOf(row).isEmpty());

        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The file has to be in place before the signal, because the row loads the picture when
        // the signal reaches it.
        QVERIFY(image.save(fake->accepted.first(), "PNG"));
        emit itemAt<KQ_Model_ImMsgImageItemData>(0)->sigImageReceiveOK();
        QVERIFY(row.isPictureReady());
        QVERIFY(!row.pictureButton()->icon().isNull());
        QCOMPARE(menuOf(row), (QStringList{QStringLiteral("copyPic"), QStringLiteral("savePic")}));

        // A failure reported later turns it into the failure picture, without a menu.
        emit itemAt<KQ_Model_ImMsgImageItemData>(0)->sigImageCanceled();
        QVERIFY(!row.isPictureReady());
        QVERIFY(menuOf(row).isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("acceptResult");
        // State 0 makes the row ask for the picture and the fake's answer 1 refuses it. The other
        // two cases are failed by their state alone, with the fake ready to accept.
        QTest::newRow("refused at once") << 0 << 1;
        QTest::newRow("failed") << 6 << 0;
        QTest::newRow("rejected") << 7 << 0;
    }
    void failures()
    {
        QFETCH(int, state);
        QFETCH(int, acceptResult);
        KqFakeImage* fake = nullptr;
        auto data = imageItem(imageInfo(false, QStringLiteral("f.png"), state), &fake);
        // Set before the row is built, since the constructor already asks for the picture.
        fake->acceptResult = acceptResult;
        KQ_IM_PictureMsg row(add(data), nullptr);
        QVERIFY(!row.isPictureReady());
        QCOMPARE(row.picturePath(), QStringLiteral(":/image/im/g-picture-sendwrong.png"));
        // The button does have an icon, that of the failure picture, so an icon alone does not
        // mean the picture is ready.
        QVERIFY(!row.pictureButton()->icon().isNull());
    }

    // Save as proposes "savefile<hhmmss>.<ext>" in the last open folder; an existing target of the
    // user's own, which the dialog asked to replace, is replaced whole; a new one gets the copy.
    void saveAs()
    {
        const QString path = picture(QStringLiteral("own.png"), 40, 40);
        KqFakeImage* fake = nullptr;
        KQ_IM_PictureMsg row(add(imageItem(imageInfo(true, path, 0), &fake)), nullptr);
        const QString folder = m_files.filePath(QStringLiteral("saved"));
        QVERIFY(QDir().mkpath(folder));
        KQ_Model_UISetting::getInstance()->setLastOpenPath(folder);

        const QString existing = folder + QStringLiteral("/taken.png");
        QVERIFY(writeFile(existing, "old"));
        QString start;
        QString filter;
        QString answer = existing;
        // The answer is captured by reference, so changing the variable later is enough to send
        // the second save to another target.
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString& s, const QString& f) {
            start = s;
            filter = f;
            return answer;
        });
        row.slotSaveAction();
        // The folder is escaped because it is matched literally, and the six digits stand for the
        // time of day, which the test cannot know beforehand.
        const QRegularExpression proposal(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QDir::toNativeSeparators(folder)) + QStringLiteral("/savefile\\d{6}\\.png")));
        QVERIFY2(proposal.match(start).hasMatch(), qPrintable(start));
        QCOMPARE(filter, QStringLiteral("Images (*.png)"));
        QCOMPARE(readFile(existing), readFile(path));
        // Hidden files are listed too, so a temporary or backup file left beside the replaced one
        // would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("taken.png")});

        answer = m_files.filePath(QStringLiteral("elsewhere/new.png"));
        QDir().mkpath(QFileInfo(answer).absolutePath());
        row.slotSaveAction();
        QCOMPARE(readFile(answer), readFile(path));
        // The folder of the chosen target becomes the last open one, the starting point for the
        // next proposal.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), QFileInfo(answer).absolutePath());
    }

    void saveAsProposesTheFormatsExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("named after its format") << "peer.png" << QByteArray("PNG") << "png";
        // The name says exe but the content is PNG, so the proposal must be savefile<hhmmss>.png;
        // taking the extension from the name would offer the user a program file.
        QTest::newRow("named as a program") << "photo.exe" << QByteArray("PNG") << "png";
        QTest::newRow("named after another format") << "holiday.png" << QByteArray("JPG") << "jpg";
        QTest::newRow("named without extension") << "scan" << QByteArray("BMP") << "bmp";
    }
    // The name somebody else's picture came with is the sender's: Save as proposes the extension
    // of the format the picture's content is in, in the name and in the filter.
    void saveAsProposesTheFormatsExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QString, extension);
        KqFakeImage* fake = nullptr;
        KQ_IM_PictureMsg row(add(imageItem(imageInfo(false, name, 0), &fake)), nullptr);
        QCOMPARE(fake->accepted.size(), 1);
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is passed explicitly, otherwise QImage would choose it from the file name,
        // and the name and content could not disagree.
        QVERIFY(image.save(fake->accepted.first(), format.constData()));
        emit itemAt<KQ_Model_ImMsgImageItemData>(0)->sigImageReceiveOK();
        QVERIFY(row.isPictureReady());

        QString start;
        QString filter;
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString& s, const QString& f) {
            start = s;
            filter = f;
            // Only the proposal is looked at here, so no target is given back.
            return QString();
        });
        row.slotSaveAction();
        // Any folder may come before the name, since this test does not set the last open path.
        const QRegularExpression proposal(QStringLiteral("(^|/)savefile\\d{6}\\.") + extension + QLatin1Char('$'));
        QVERIFY2(proposal.match(start).hasMatch(), qPrintable(start));
        QCOMPARE(filter, QStringLiteral("Images (*.%1)").arg(extension));
    }

    // A double click opens the viewer; a second one replaces it.
    void viewer()
    {
        const QString path = picture(QStringLiteral("v.png"), 40, 40);
        KQ_IM_PictureMsg row(add(imageItem(imageInfo(true, path, 0), nullptr)), nullptr);
        row.slotBigPictureShow();
        // A QPointer turns null when its object is destroyed. No events are processed between the
        // calls, so the check after the second one requires the first viewer to be deleted at
        // once, not by deleteLater().
        QPointer<KQ_Common_WPicture> first = row.pictureView();
        QVERIFY(first);
        row.slotBigPictureShow();
        QVERIFY(!first);
        QVERIFY(row.pictureView());
        row.slotExit();
        QVERIFY(!row.pictureView());
    }

    // ---- Business cards ----

    // The summary splits at its last "||"; without one both lines show it whole.
    void cardSummary_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("name and number") << QString::fromUtf8("王强||+375291000003") << QString::fromUtf8("王强") << "+375291000003";
        QTest::newRow("two separators") << "a||b||c" << "a||b" << "c";
        QTest::newRow("no number") << "Ann||" << "Ann" << "";
        QTest::newRow("no separator") << "plain" << "plain" << "plain";
        QTest::newRow("controls and overrides") << QStringLiteral("\u202EEvil\aCard||\u202A+375291000003\u202C") << "EvilCard"
                                                << "+375291000003";
    }
    void cardSummary()
    {
        QFETCH(QString, summary);
        QFETCH(QString, name);
        QFETCH(QString, number);
        // With state 5 the texts come from the summary right away, without a signal; the file
        // x.vcf is never created by the test.
        KQ_IM_VcardMsg row(add(vcardItem(cardInfo(false, m_files.filePath(QStringLiteral("x.vcf")), 5, summary), nullptr)), 400,
                           nullptr);
        QCOMPARE(row.nameText(), name);
        QCOMPARE(row.numberText(), number);
        // Only the end is compared, because a received card has the sender in front of the time;
        // sentCard() compares the whole text.
        QVERIFY(row.infoText().endsWith(QStringLiteral("2015-03-02 23:30:00")));
    }

    // A failure, a refused fetch or a summary the service cannot read: "未知" twice.
    void cardUnknown_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("acceptResult");
        QTest::newRow("failed") << 6 << 0;
        QTest::newRow("refused") << 0 << 1;
        // State 5 with no summary: the card counts as received, yet there is nothing to split, so
        // both lines fall back to the same word.
        QTest::newRow("empty summary") << 5 << 0;
    }
    void cardUnknown()
    {
        QFETCH(int, state);
        QFETCH(int, acceptResult);
        KqFakeVcard* fake = nullptr;
        auto data = vcardItem(cardInfo(false, QStringLiteral("u.vcf"), state), &fake);
        fake->acceptResult = acceptResult;
        KQ_IM_VcardMsg row(add(data), 400, nullptr);
        QCOMPARE(row.nameText(), QString::fromUtf8("未知"));
        QCOMPARE(row.numberText(), QString::fromUtf8("未知"));
    }

    // A received card is fetched into the receive folder under its plain name and kept byte for
    // byte, as it arrives and when its row is built again; nothing is left beside it.
    void cardFileKept()
    {
        KqFakeVcard* fake = nullptr;
        KQ_IM_VcardMsg row(add(vcardItem(cardInfo(false, QStringLiteral("../wang.vcf"), 0), &fake)), 400, nullptr);
        QCOMPARE(fake->accepted.size(), 1);
        const QString path = fake->accepted.first();
        QCOMPARE(QDir::cleanPath(path), QDir::cleanPath(getRecvDir() + QStringLiteral("wang.vcf")));
        QVERIFY(row.nameText().isEmpty());

        const QByteArray card = QStringLiteral("BEGIN:VCARD\r\nFN:王强\r\nTEL:+375291000003\r\nEND:VCARD\r\n").toUtf8();
        QVERIFY(writeFile(path, card));
        // The signal carries no data, so the fake must already hold the new state, the path and
        // the summary when it is emitted; the row reads them from there.
        fake->info.stCommonInfo.msgState = 5;
        fake->info.cardFile = path;
        fake->summaryOfFile = QString::fromUtf8("王强||+375291000003");
        emit itemAt<KQ_Model_ImMsgVcardItemData>(0)->sigVcardReceiveOK();
        QCOMPARE(row.nameText(), QString::fromUtf8("王强"));
        QCOMPARE(row.numberText(), QStringLiteral("+375291000003"));
        QCOMPARE(readFile(path), card);

        // Building a second row from the same info repeats what happens when the list is shown
        // again; the file must come through that unchanged as well.
        KQ_IM_VcardMsg rebuilt(add(vcardItem(fake->info, nullptr)), 400, nullptr);
        QCOMPARE(readFile(path), card);
        // The pattern would also catch a renamed second copy or a file with an added suffix, such
        // as wang.vcf.tmp.
        const QStringList left = QDir(getRecvDir()).entryList({QStringLiteral("wang*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("wang.vcf")});
    }

    // A sent card: the time, the three captions, empty name and number; nothing fetched.
    void sentCard()
    {
        KqFakeVcard* fake = nullptr;
        KQ_IM_VcardMsg row(add(vcardItem(cardInfo(true, QStringLiteral("/tmp/me.vcf"), 1), &fake)), 400, nullptr);
        QCOMPARE(row.infoText(), QStringLiteral("2015-03-02 23:30:00"));
        QVERIFY(row.nameText().isEmpty() && row.numberText().isEmpty());
        // An own card is not asked for, so the path given above need not exist.
        QVERIFY(fake->accepted.isEmpty());
        QVERIFY(row.m_isSend);
        QStringList captions;
        for (const char* name : {"m_titleLab", "m_nameLab", "m_numberLab"})
            captions.append(row.findChild<QLabel*>(QLatin1String(name))->text());
        QCOMPARE(captions, (QStringList{QString::fromUtf8("名片"), QString::fromUtf8("姓名"), QString::fromUtf8("电话")}));
    }
};

// The test class with its Q_OBJECT macro is defined in this source file, not in a header, so the
// moc output has to be included after it.
KQ_TEST_MAIN(TestPictureCardRows)
#include "tst_picturecardrows.moc"
