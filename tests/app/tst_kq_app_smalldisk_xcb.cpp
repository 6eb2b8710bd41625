// What arrives while the disk it goes to is nearly full, on a real small disk (a tmpfs of the test's
// own over the folder, seen by this process alone), on a real X server, 李娜 played from outside by
// the peer console. A file of 1 MB with 20 KB free, or of 1.5 MB with 100 KB free, taken with 接收
// in the chat or in the notice, is not received: the row or the notice says why, no file (whole or
// cut) lies under its name, the offer still stands, and once space is freed 接收 takes it whole;
// the chat closed meanwhile refuses it, as it refuses any offer still open. A
// picture, a voice clip or a card that could not be written is shown as not arrived, leaves no
// file, and arrives when the chat is opened again after space was freed.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_fileoffers.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_picturemsg.h"
#include "kq_im_receivedfile.h"
#include "kq_im_vcardmsg.h"
#include "kq_im_voicemsg.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uisetting.h"
#include "kq_smalldisk.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_im.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Calvrenna");
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

using KqFileOffers::button;
using KqFileOffers::labelText;
using KqFileOffers::messageId;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What lies in the folder besides the disk's own filling: the client's files, also half-written
// or temporary ones.
QStringList filesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QStringLiteral(".kq-small-disk-fill"));
    return files;
}

// Bytes that do not compress, as a photo or an archive holds.
QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator{quint32(size)};
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / int(sizeof(quint32)));
    return bytes;
}

XS_ImFileSP offeredFile(const QString& id)
{
    return KqFileOffers::offered(Lina, id);
}

bool stillOffered(const QString& id)
{
    return KqFileOffers::stillOffered(Lina, id);
}

} // namespace

class TestAppSmallDisk : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_offered;

    // A file of that size under that name for 李娜 to offer from her side.
    QString offeredFileOf(const QString& name, qint64 size)
    {
        const QString path = m_offered.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(randomBytes(size)) != size)
            return QString();
        return path;
    }

    // The row of the file in the open chat with 李娜.
    static KQ_IM_FileReceMsg* fileRow(KQ_IM_WIMWidget* chat, const QString& name)
    {
        for (KQ_IM_FileReceMsg* row : User::rowsIn<KQ_IM_FileReceMsg>(chat))
            if (labelText(row, "m_fileLabel") == name)
                return row;
        return nullptr;
    }

    template <class Row>
    static Row* lastRow(KQ_IM_WIMWidget* chat)
    {
        const QList<Row*> rows = User::rowsIn<Row>(chat);
        return rows.isEmpty() ? nullptr : rows.last();
    }

    static void closeChat()
    {
        if (KQ_IM_WIMWidget* chat = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina))
            chat->close();
        QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(m_offered.isValid());
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
    }

    void cleanupTestCase() { m_client.reset(); }

    void cleanup() { closeChat(); }

    // In the chat: 接收 fails with the reason and leaves nothing under the name; the row offers
    // the file again, and once space is freed 接收 takes it whole. The chat closed meanwhile
    // refuses the offer (李娜's console sees it refused), and the chat opened again shows it so.
    void fileInTheChat_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("1 MB, 20 KB free") << qint64(20 * 1024) << qint64(1024 * 1024) << false;
        QTest::newRow("1.5 MB, 100 KB free, the chat closed meanwhile") << qint64(100 * 1024) << qint64(1536 * 1024) << true;
    }
    void fileInTheChat()
    {
        QFETCH(qint64, free);
        QFETCH(qint64, size);
        QFETCH(bool, reopened);
        const QString folder = KQ_Model_UISetting::getInstance()->getFileSavePath();
        KqSmallDisk disk(folder, 4 * 1024 * 1024);
        if (!disk.unusable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small disk here: ") + disk.unusable()));
        QVERIFY(disk.fillLeaving(free));

        const QString name = QStringLiteral("季度计划-%1.pdf").arg(size);
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const QString id = messageId(User::peerConsole({QStringLiteral("file"), QStringLiteral("李娜"), offeredFileOf(name, size)}));
        QVERIFY(!id.isEmpty());
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = fileRow(chat, name)) && row->isVisible());
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("等待您接收"));

        // Clicked where it is drawn once the new chat window has come to rest.
        QVERIFY(User::atRest(button(row, "m_receFile")));
        QVERIFY(User::click(button(row, "m_receFile")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收失败：空间不足"));
        User::screenshot(QStringLiteral("chat-file-no-room"));
        QCOMPARE(filesIn(folder), QStringList());
        QVERIFY(stillOffered(id));
        // The row offers the file again.
        QVERIFY2(User::unreachable(button(row, "m_receFile")).isEmpty(), qPrintable(User::unreachable(button(row, "m_receFile"))));
        QVERIFY(!button(row, "m_openFile")->isVisible());

        if (reopened) {
            closeChat();
            QCOMPARE(offeredFile(id)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));
            QVERIFY2(User::peerConsole({QStringLiteral("files"), QStringLiteral("李娜")}).contains(name + QStringLiteral("  refused")),
                     qPrintable(User::peerConsole({QStringLiteral("files"), QStringLiteral("李娜")})));
            chat = User::openRecent(QStringLiteral("李娜"));
            QVERIFY(chat);
            QTRY_VERIFY((row = fileRow(chat, name)) && row->isVisible());
            QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("您拒绝了接收"));
            QVERIFY(!button(row, "m_receFile")->isVisible());
            QCOMPARE(filesIn(folder), QStringList());
            return;
        }
        disk.freeSpace();
        QVERIFY(User::atRest(button(row, "m_receFile")));
        QVERIFY(User::click(button(row, "m_receFile")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QCOMPARE(filesIn(folder), QStringList{name});
        QCOMPARE(readFile(folder + QLatin1Char('/') + name), randomBytes(size));
        QVERIFY(button(row, "m_openFile")->isVisible());
        QCOMPARE(offeredFile(id)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_RECEIVED));
    }

    // In the notice that comes while the chat is closed: the same, 接收 there again once space is
    // freed.
    void fileInTheNotice()
    {
        const QString folder = KQ_Model_UISetting::getInstance()->getFileSavePath();
        KqSmallDisk disk(folder, 4 * 1024 * 1024);
        if (!disk.unusable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small disk here: ") + disk.unusable()));
        QVERIFY(disk.fillLeaving(100 * 1024));

        const QString name = QStringLiteral("notice.zip");
        const qint64 size = 1536 * 1024;
        const QString id = messageId(User::peerConsole({QStringLiteral("file"), QStringLiteral("李娜"), offeredFileOf(name, size)}));
        QVERIFY(!id.isEmpty());
        auto* notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + Lina + id);
        QVERIFY(notice);
        // Clicked once it has slid in.
        QVERIFY(User::atRest(button(notice, "m_buttonAccept")));
        QVERIFY(User::click(button(notice, "m_buttonAccept")));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QCOMPARE(labelText(notice, "m_labelFileFailText"), QStringLiteral("接收失败：空间不足"));
        QCOMPARE(filesIn(folder), QStringList());
        QVERIFY(stillOffered(id));
        QVERIFY2(User::atRest(button(notice, "m_buttonAccept")), qPrintable(User::unreachable(button(notice, "m_buttonAccept"))));
        User::screenshot(QStringLiteral("chat-file-notice-no-room"), 1200);

        disk.freeSpace();
        QVERIFY(User::click(button(notice, "m_buttonAccept")));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QCOMPARE(readFile(folder + QLatin1Char('/') + name), randomBytes(size));
        QVERIFY(User::click(button(notice, "m_buttonClose")));
    }

    // A picture, a voice clip or a card into recv/ on a full disk: shown as not arrived, no file
    // left; the chat opened again once space is freed shows it arrived.
    void itemsOfTheChat_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<std::function<bool(KQ_IM_WIMWidget*)>>("arrived");
        QTest::addColumn<std::function<bool(KQ_IM_WIMWidget*)>>("failed");

        QImage photo(400, 300, QImage::Format_RGB32);
        const QByteArray noise = randomBytes(photo.sizeInBytes());
        std::copy(noise.cbegin(), noise.cend(), reinterpret_cast<char*>(photo.bits()));
        const QString photoPath = m_offered.filePath(QStringLiteral("photo.png"));
        QVERIFY(photo.save(photoPath, "PNG"));
        QTest::newRow("picture") << QStringList{QStringLiteral("picture"), QStringLiteral("李娜"), photoPath} << qint64(8 * 1024)
                                 << std::function<bool(KQ_IM_WIMWidget*)>([](KQ_IM_WIMWidget* chat) {
                                        auto* row = lastRow<KQ_IM_PictureMsg>(chat);
                                        return row && row->isPictureReady();
                                    })
                                 << std::function<bool(KQ_IM_WIMWidget*)>([](KQ_IM_WIMWidget* chat) {
                                        auto* row = lastRow<KQ_IM_PictureMsg>(chat);
                                        return row && !row->isPictureReady() && row->picturePath().startsWith(QLatin1Char(':'));
                                    });
        const auto voiceStatus = [](KQ_IM_WIMWidget* chat) {
            auto* row = lastRow<KQ_IM_VoiceMsg>(chat);
            QWidget* voice = row ? row->findChild<QPushButton*>(QStringLiteral("m_btnVoice")) : nullptr;
            return voice ? voice->property("STATUS").toString() : QString();
        };
        QTest::newRow("voice clip") << QStringList{QStringLiteral("voice"), QStringLiteral("李娜"), QStringLiteral("60")} << qint64(8 * 1024)
                                    << std::function<bool(KQ_IM_WIMWidget*)>([voiceStatus](KQ_IM_WIMWidget* chat) {
                                           return voiceStatus(chat) == QLatin1String("STOP");
                                       })
                                    << std::function<bool(KQ_IM_WIMWidget*)>([voiceStatus](KQ_IM_WIMWidget* chat) {
                                           return voiceStatus(chat) == QLatin1String("DOWNLOADFAILED");
                                       });
        const auto cardName = [](KQ_IM_WIMWidget* chat) { return labelText(lastRow<KQ_IM_VcardMsg>(chat), "m_nameEdit"); };
        QTest::newRow("card") << QStringList{QStringLiteral("card"), QStringLiteral("李娜"), QStringLiteral("赵六"), QStringLiteral("+375291234567")}
                              << qint64(0)
                              << std::function<bool(KQ_IM_WIMWidget*)>([cardName](KQ_IM_WIMWidget* chat) { return cardName(chat) == QStringLiteral("赵六"); })
                              << std::function<bool(KQ_IM_WIMWidget*)>([cardName](KQ_IM_WIMWidget* chat) { return cardName(chat) == QStringLiteral("未知"); });
    }
    void itemsOfTheChat()
    {
        QFETCH(QStringList, command);
        QFETCH(qint64, free);
        using Shown = std::function<bool(KQ_IM_WIMWidget*)>;
        QFETCH(Shown, arrived);
        QFETCH(Shown, failed);
        const QString folder = dataDir() + QStringLiteral("/recv");
        KqSmallDisk disk(folder, 1024 * 1024);
        if (!disk.unusable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small disk here: ") + disk.unusable()));
        QVERIFY(disk.fillLeaving(free));

        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QVERIFY(!messageId(User::peerConsole(command)).isEmpty());
        QTRY_VERIFY(failed(chat));
        QCOMPARE(filesIn(folder), QStringList());

        disk.freeSpace();
        closeChat();
        chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QTRY_VERIFY(arrived(chat));
        QCOMPARE(filesIn(folder).size(), 1);
    }
};

KQ_TEST_ENTRY(argc, argv)
{
    // The small disks are mounts of this process's own: the namespace they need is taken before
    // the application starts its threads.
    KqSmallDisk::enterOwnMounts();
    KQ_TEST_RUN(TestAppSmallDisk)
}
#include "tst_kq_app_smalldisk_xcb.moc"
