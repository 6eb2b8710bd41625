// Both sides of one conversation on a real X server: 张伟 sends 李娜 a file, which she (played
// by the backend's control object) takes, and she sends him a voice clip and a card; files end
// short of the other side too: he refuses one she offers, lets another time out, cancels one of
// his on its way, and takes a later file of hers that bears the name of the one she took. Then the
// client starts again and 李娜 signs in: what his rows told him, her chat shows the other way
// round (her refused and timed-out files failed, to send again; his cancelled one not hers to
// take; the file she took received, kept where her account finds it and not in the folder he
// receives into). She sends the refused file again, and 张伟, signed in once more, is offered it.
#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_filesendmsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_vcardmsg.h"
#include "kq_im_voicemsg.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_localimotherside.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Lina = QStringLiteral("+375291000002");
const QString ZhangWei = QStringLiteral("+375291000001");

QString labelText(QWidget* row, const char* name)
{
    const auto* label = row ? row->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

const QByteArray SecondPlan("方案评审：第四版，李娜改过。\n");

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool buttonShown(QWidget* row, const char* name)
{
    const auto* button = row ? row->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    return button && button->isVisible();
}

// The newest row of that class whose file label begins with the name (a sent file's label carries
// its size after it), each row of the list scrolled into view to be made.
template <class Row>
Row* fileRow(KQ_IM_WIMWidget* chat, const QString& name)
{
    const QList<QWidget*> rows = KqUserRoad::shownRowsOf(chat ? chat->findChild<KQ_IM_WImView*>() : nullptr, Row::staticMetaObject.className());
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (QFileInfo(labelText(rows.at(i), "m_fileLabel")).fileName().startsWith(name))
            return qobject_cast<Row*>(rows.at(i));
    return nullptr;
}

using KqUserRoad::rowsIn;

} // namespace

class TestAppOtherSide : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    QPointer<KQ_IM_WIMWidget> m_chat;
    QDateTime m_resentAt;
    QTemporaryDir m_files;
    const QByteArray m_content = QByteArray("方案评审：第三版。\n").repeated(50);

    // Drags the file from the file manager into the chat's input.
    static void drop(KQ_IM_WIMWidget* chat, const QString& path)
    {
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDropEvent dropped(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &dropped);
    }

    QString file(const QString& name, const QByteArray& content)
    {
        QFile f(m_files.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        return f.fileName();
    }

    static QString receivedByUser(const QString& name)
    {
        return KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name;
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    // 张伟 drops 方案评审.pdf into 李娜's chat; she takes it: "对方接收成功", and nothing lands in the
    // folder he receives into. She sends him a voice clip and a card.
    void zhangWeiSendsLinaTakes()
    {
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        drop(chat, file(QStringLiteral("方案评审.pdf"), m_content));
        KQ_IM_FileSendMsg* row = nullptr;
        QTRY_VERIFY((row = rowsIn<KQ_IM_FileSendMsg>(chat).value(0)));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("发送成功"));
        const XS_ImUnifiedChatSP service = XS_ImFactory::getService()->createSingleChat(Lina);
        control()->scriptTransfer(service->getMsgs(QString(), 1).last(), {QStringLiteral("deliver")});
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("对方接收成功"));
        QVERIFY2(!QFileInfo::exists(receivedByUser(QStringLiteral("方案评审.pdf"))), "her copy is in the folder he receives into");

        control()->injectMessage(0, Lina, Lina, EN_IM_MSG_VOICE, {{"duration", 4}});
        control()->injectMessage(0, Lina, Lina, EN_IM_MSG_VCARD, {{"text", QStringLiteral("王强||+375291000003")}});
        QTRY_COMPARE(rowsIn<KQ_IM_VoiceMsg>(chat).size(), 1);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(chat).size(), 1);
    }

    // Files that end short of the other side: he refuses pic1.png, lets plan.txt wait until it
    // times out, and cancels draft.txt while it is on its way. Then she sends a new 方案评审.pdf:
    // taking it asks nothing, as he never received a file of that name.
    void zhangWeiEndsFilesShort()
    {
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        control()->injectMessage(0, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", QStringLiteral("pic1.png")}, {"data", QByteArray("png?")}});
        KQ_IM_FileReceMsg* refused = nullptr;
        QTRY_VERIFY((refused = fileRow<KQ_IM_FileReceMsg>(chat, QStringLiteral("pic1.png"))) && buttonShown(refused, "m_rejectRece"));
        QVERIFY(KqUserRoad::click(refused, QStringLiteral("m_rejectRece")));
        QTRY_COMPARE(labelText(refused, "m_infoLabel"), QStringLiteral("您拒绝了接收"));

        control()->injectMessage(0, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", QStringLiteral("plan.txt")}, {"data", QByteArray("plan")}});
        KQ_IM_FileReceMsg* waited = nullptr;
        QTRY_VERIFY((waited = fileRow<KQ_IM_FileReceMsg>(chat, QStringLiteral("plan.txt"))) && buttonShown(waited, "m_receFile"));
        // He does nothing for a minute: the service's clock and the row's wait run out.
        control()->setClock(QDateTime::currentDateTime().addSecs(60));
        QVERIFY(waited->recvTimer()->isActive());
        QMetaObject::invokeMethod(waited->recvTimer(), "timeout");
        QTRY_COMPARE(labelText(waited, "m_infoLabel"), QStringLiteral("文件接收超时"));
        control()->setClock(QDateTime());

        // The service keeps draft.txt on its way once it shows in the list.
        auto* list = chat->findChild<KQ_IM_WImView*>();
        const QMetaObject::Connection hold = connect(list->model(), &QAbstractItemModel::rowsInserted, this,
                                                     [] { control()->withhold(QStringLiteral("XS_ImUnifiedChat::sendFile")); });
        drop(chat, file(QStringLiteral("draft.txt"), "draft"));
        KQ_IM_FileSendMsg* cancelled = nullptr;
        QTRY_VERIFY((cancelled = fileRow<KQ_IM_FileSendMsg>(chat, QStringLiteral("draft.txt"))) && buttonShown(cancelled, "m_closeBtn"));
        disconnect(hold);
        QVERIFY(KqUserRoad::click(cancelled, QStringLiteral("m_closeBtn")));
        QTRY_COMPARE(labelText(cancelled, "m_infoLabel"), QStringLiteral("您取消了发送"));
        control()->releaseAll();

        control()->injectMessage(0, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", QStringLiteral("方案评审.pdf")}, {"data", SecondPlan}});
        KQ_IM_FileReceMsg* second = nullptr;
        QTRY_VERIFY((second = fileRow<KQ_IM_FileReceMsg>(chat, QStringLiteral("方案评审.pdf"))) && buttonShown(second, "m_receFile"));
        bool asked = false;
        KqUserRoad::whenModalShows([&asked](QWidget* modal) {
            if (!KqUserRoad::texts(modal).contains(QStringLiteral("接收文件存在是否覆盖")))
                return false;
            asked = true;
            return KqUserRoad::click(modal, QStringLiteral("保留两个"));
        });
        QVERIFY(KqUserRoad::click(second, QStringLiteral("m_receFile")));
        QTRY_COMPARE(labelText(second, "m_infoLabel"), QStringLiteral("接收成功"));
        QVERIFY2(!asked, "asked to overwrite a file he never received");
        QCOMPARE(readFile(receivedByUser(QStringLiteral("方案评审.pdf"))), SecondPlan);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // The client again, signed in as 李娜, in 张伟's chat: pic1.png and plan.txt failed (he
    // refused one, the other timed out), each with its resend button; the second 方案评审.pdf he
    // has; the draft he cancelled is not hers to take.
    void linaSeesHowHerFilesEnded()
    {
        m_client.reset();
        m_client = KqAppClient::signedIn(QStringLiteral("291000002"));
        QVERIFY(m_client);
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::recentRow(QStringLiteral("张伟")), 10000);
        m_chat = KqUserRoad::openRecent(QStringLiteral("张伟"));
        QVERIFY(m_chat);
        QTRY_VERIFY(fileRow<KQ_IM_FileSendMsg>(m_chat, QStringLiteral("pic1.png")));
        struct Expected
        {
            QString name;
            QString status;
            bool resend;
        };
        for (const Expected& e : {Expected{QStringLiteral("pic1.png"), QStringLiteral("发送失败"), true},
                                  Expected{QStringLiteral("plan.txt"), QStringLiteral("发送失败"), true},
                                  Expected{QStringLiteral("方案评审.pdf"), QStringLiteral("对方接收成功"), false}}) {
            KQ_IM_FileSendMsg* row = fileRow<KQ_IM_FileSendMsg>(m_chat, e.name);
            QVERIFY2(row, qPrintable(e.name));
            QCOMPARE(labelText(row, "m_infoLabel"), e.status);
            QCOMPARE(buttonShown(row, "m_sendFileBtn"), e.resend);
            QVERIFY(!buttonShown(row, "m_closeBtn"));
        }
        KQ_IM_FileReceMsg* draft = fileRow<KQ_IM_FileReceMsg>(m_chat, QStringLiteral("draft.txt"));
        QVERIFY(draft);
        QCOMPARE(labelText(draft, "m_infoLabel"), QStringLiteral("您拒绝了接收"));
        QVERIFY(!buttonShown(draft, "m_receFile"));
    }

    // The first 方案评审.pdf is received, as he sent it, kept where her account finds it and apart
    // from the folder she receives into. Her clip and card are there, as hers.
    void linaFindsWhatSheTookAndSent()
    {
        QVERIFY(m_chat);
        KQ_IM_FileReceMsg* took = nullptr;
        QTRY_VERIFY((took = fileRow<KQ_IM_FileReceMsg>(m_chat, QStringLiteral("方案评审"))) && took->isVisible());
        QCOMPARE(labelText(took, "m_infoLabel"), QStringLiteral("接收成功"));
        QVERIFY(buttonShown(took, "m_openFile"));
        QVERIFY(!buttonShown(took, "m_receFile"));
        const QString saved = QDir::fromNativeSeparators(took->savePath());
        QVERIFY2(!saved.startsWith(KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/')), qPrintable(saved));
        QVERIFY2(saved.startsWith(QFileInfo(XS_LocalImOtherSide::takenFilesFolder(Lina)).canonicalFilePath() + QLatin1Char('/')), qPrintable(saved));
        QCOMPARE(readFile(saved), m_content);

        QTRY_COMPARE(rowsIn<KQ_IM_VoiceMsg>(m_chat).size(), 1);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(m_chat).size(), 1);
        // Hers: the clip's bubble is drawn on the right, as the user's own messages are.
        KQ_IM_VoiceMsg* clip = rowsIn<KQ_IM_VoiceMsg>(m_chat).first();
        const QWidget* bubble = clip->findChild<QWidget*>(QStringLiteral("m_wContentRight"));
        QVERIFY(bubble);
        QTRY_VERIFY(bubble->isVisible());
        QVERIFY(bubble->mapTo(clip, QPoint(bubble->width(), 0)).x() > clip->width() / 2);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(m_chat).first()->nameText(), QStringLiteral("王强"));
    }

    // Ten minutes later she sends the refused pic1.png again.
    void linaSendsTheRefusedFileAgain()
    {
        QVERIFY(m_chat);
        KQ_IM_FileSendMsg* again = fileRow<KQ_IM_FileSendMsg>(m_chat, QStringLiteral("pic1.png"));
        m_resentAt = QDateTime::currentDateTime().addSecs(600);
        control()->setClock(m_resentAt);
        QVERIFY(KqUserRoad::click(again, QStringLiteral("m_sendFileBtn")));
        QTRY_COMPARE(labelText(again, "m_infoLabel"), QStringLiteral("发送成功"));
        control()->setClock(QDateTime());
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // 张伟 once more: the file she sent again waits for him, sent when she sent it again, her newest
    // message.
    void zhangWeiIsOfferedTheResentFile()
    {
        m_client.reset();
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::recentRow(QStringLiteral("李娜")), 10000);
        // Offered as she sent it again: her newest message.
        QCOMPARE(KqUserRoad::rowMessage(KqUserRoad::recentRow(QStringLiteral("李娜"))), QStringLiteral("pic1.png"));
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        KQ_IM_FileReceMsg* offered = nullptr;
        QTRY_VERIFY((offered = fileRow<KQ_IM_FileReceMsg>(chat, QStringLiteral("pic1.png"))) && offered->isVisible());
        QCOMPARE(labelText(offered, "m_infoLabel"), QStringLiteral("等待您接收"));
        QVERIFY2(labelText(offered, "m_timeLabel").endsWith(m_resentAt.toString(QStringLiteral("hh:mm:ss"))), qPrintable(labelText(offered, "m_timeLabel")));
        QVERIFY(buttonShown(offered, "m_receFile"));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }
};

KQ_TEST_MAIN(TestAppOtherSide)
#include "tst_kq_app_otherside_xcb.moc"
