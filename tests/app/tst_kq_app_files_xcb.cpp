// A user's road through files, pictures and business cards of the whole client on a real X
// server, signed in on the demo world: a file dropped into a colleague's chat is sent and
// followed to "对方接收成功"; a second one is cancelled and sent again; a file the colleague
// offers is accepted and shown in its folder; a picture and a card from the colleague show as a
// thumbnail and as name and number; with the chat closed an offer raises the notice and is
// accepted there. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_button.h"
#include "kq_common_instancemgr.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_filesendmsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_picturemsg.h"
#include "kq_im_receivedfile.h"
#include "kq_im_vcardmsg.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_model_uisetting.h"
#include "kq_platform_showinfolder.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");

// The newest notice slides in within 1000 ms.
constexpr int SettleMs = 1200;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

// Where the desktop was asked to open files, and which files to show in their folders.
class KqOpened : public QObject, public KQ_Platform_ShowInFolder
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    QStringList shown;
    bool show(const QString& filePath) override
    {
        shown.append(filePath);
        return true;
    }
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

QString labelText(QWidget* row, const char* name)
{
    const auto* label = row->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

class TestAppFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    KQ_IM_WIMWidget* m_window = nullptr;
    KqOpened m_opened;
    QTemporaryDir m_files;

    // The row widgets of one class in the chat's message list, in list order.
    template <class Row>
    QList<Row*> rows() const
    {
        return KqUserRoad::rowsIn<Row>(m_window);
    }

    QString file(const QString& name, qint64 size)
    {
        QFile f(m_files.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            return QString();
        return f.fileName();
    }

    // Drops the file into the chat's input, as a user drags it from the file manager.
    void drop(const QString& path)
    {
        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(40, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &dropped);
    }

    void openChat()
    {
        QSharedPointer<IMParam> param(new IMParam);
        param->id = Colleague;
        QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
        QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
        m_window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
        KQ_Platform_ShowInFolder::setInstance(&m_opened);
        // The demo world's peers answer by themselves: this road plays them.
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return false; });
        openChat();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        KQ_Platform_ShowInFolder::setInstance(nullptr);
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        m_client.reset();
    }

    // A dropped file goes out with its size, and is followed until the colleague has it.
    void sendToDelivery()
    {
        drop(file(QStringLiteral("report.pdf"), 364544));
        QTRY_COMPARE(rows<KQ_IM_FileSendMsg>().size(), 1);
        KQ_IM_FileSendMsg* row = rows<KQ_IM_FileSendMsg>().first();
        QCOMPARE(row->fileName(), QStringLiteral("report.pdf  (356KB)"));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("发送成功"));
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(Colleague);
        control()->scriptTransfer(chat->getMsgs(QString(), 1).last(), {QStringLiteral("deliver")});
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("对方接收成功"));
        KqUserRoad::screenshot(QStringLiteral("chat-files-sent-delivered"), SettleMs);
    }

    // A file still on its way is cancelled, then sent again.
    void cancelAndResend()
    {
        // The service keeps the file on its way once it shows in the list.
        auto* list = m_window->findChild<KQ_IM_WImView*>();
        const QMetaObject::Connection hold = connect(list->model(), &QAbstractItemModel::rowsInserted, this,
                                                     [] { control()->withhold(QStringLiteral("XS_ImUnifiedChat::sendFile")); });
        drop(file(QStringLiteral("minutes.docx"), 20000));
        QTRY_COMPARE(rows<KQ_IM_FileSendMsg>().size(), 2);
        disconnect(hold);
        KQ_IM_FileSendMsg* row = rows<KQ_IM_FileSendMsg>().last();
        QCOMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("正在发送"));
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(Colleague);
        control()->scriptTransfer(chat->getMsgs(QString(), 1).last(), {QStringLiteral("40")});
        QTRY_COMPARE(labelText(row, "m_fileRate"), QStringLiteral("40%"));
        KqUserRoad::screenshot(QStringLiteral("chat-files-sending"), SettleMs);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_closeBtn")), Qt::LeftButton);
        QCOMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("您取消了发送"));
        KqUserRoad::screenshot(QStringLiteral("chat-files-send-cancelled"), SettleMs);
        control()->releaseAll();
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_sendFileBtn")), Qt::LeftButton);
        QCOMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("正在发送"));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("发送成功"));
    }

    // The colleague offers a file: accepted into the folder for received files, then shown in
    // its folder.
    void acceptAndOpenFolder()
    {
        const QString name = QStringLiteral("agenda.txt");
        control()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_FILE, {{"fileName", name}, {"data", QByteArray("1. lunch\n")}});
        QTRY_COMPARE(rows<KQ_IM_FileReceMsg>().size(), 1);
        KQ_IM_FileReceMsg* row = rows<KQ_IM_FileReceMsg>().first();
        QCOMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("等待您接收"));
        KqUserRoad::screenshot(QStringLiteral("chat-files-offered"), SettleMs);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_receFile")), Qt::LeftButton);
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QString::fromUtf8("接收成功"));
        const QString saved = KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name;
        QCOMPARE(QDir::fromNativeSeparators(row->savePath()), saved);
        QVERIFY(QFileInfo(saved).isFile());
        KqUserRoad::screenshot(QStringLiteral("chat-files-received"), SettleMs);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_openfolder")), Qt::LeftButton);
        QCOMPARE(m_opened.shown, QStringList{QDir::toNativeSeparators(saved)});
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_openFile")), Qt::LeftButton);
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(saved)});
    }

    // A picture and a card from the colleague: a thumbnail, and the card's name and number.
    void pictureAndCard()
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(QColor(0xF2, 0xA9, 0x3B));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        control()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_IMAGE, {{"fileName", QStringLiteral("sunset.png")}, {"data", png}});
        control()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_VCARD, {{"text", QString::fromUtf8("王强||+375291000003")}});
        QTRY_COMPARE(rows<KQ_IM_PictureMsg>().size(), 1);
        QTRY_VERIFY(rows<KQ_IM_PictureMsg>().first()->isPictureReady());
        QCOMPARE(rows<KQ_IM_PictureMsg>().first()->pictureButton()->icon().availableSizes().value(0), QSize(58, 36));
        QTRY_COMPARE(rows<KQ_IM_VcardMsg>().size(), 1);
        KQ_IM_VcardMsg* card = rows<KQ_IM_VcardMsg>().first();
        QTRY_COMPARE(card->nameText(), QString::fromUtf8("王强"));
        QCOMPARE(card->numberText(), QStringLiteral("+375291000003"));
        KqUserRoad::screenshot(QStringLiteral("chat-files-picture-card"), SettleMs);
    }

    // With the chat closed an offer raises the notice, which takes the file.
    void noticeWhileClosed()
    {
        QPointer<KQ_IM_WIMWidget> closing = m_window;
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
        QTRY_VERIFY(!closing);
        m_window = nullptr;
        const QString name = QStringLiteral("budget.xlsx");
        const QString id = control()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_FILE,
                                                    {{"fileName", name}, {"data", QByteArray(4096, 'b')}});
        const QString key = QStringLiteral("FileArrivedNotify-") + Colleague + id;
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(key), 3000);
        QPointer<KQ_IM_WFileArrivedNotify> notice = qobject_cast<KQ_IM_WFileArrivedNotify*>(registry()->getWidget(key).data());
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("m_labelFileName"))->text(), name);
        KqUserRoad::screenshot(QStringLiteral("chat-files-notice"), SettleMs);
        // The sender's presence mark lies on the avatar as drawn on the screen.
        const auto placed = [&notice](const char* child) {
            const auto* w = notice->findChild<QWidget*>(QLatin1String(child));
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        };
        QTRY_VERIFY(placed("m_labelPicture").contains(placed("m_labelState").center()));
        QTest::qWait(SettleMs);
        QVERIFY(placed("m_labelPicture").contains(placed("m_labelState").center()));
        QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("m_buttonAccept")), Qt::LeftButton);
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QVERIFY(QFileInfo(KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name).isFile());
        KqUserRoad::screenshot(QStringLiteral("chat-files-notice-received"), SettleMs);
        QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("m_buttonClose")), Qt::LeftButton);
        QTRY_VERIFY(!notice);
    }
};

KQ_TEST_MAIN(TestAppFiles)
#include "tst_kq_app_files_xcb.moc"
