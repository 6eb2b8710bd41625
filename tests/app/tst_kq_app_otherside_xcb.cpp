// Both sides of one conversation on a real X server: 张伟 sends 李娜 a file, which she (played
// by the backend's control object) takes, and she sends him a voice clip and a card; then the
// client starts again and 李娜 signs in. What his row told him she has, her chat shows as
// received, the file in her folder of received files; the clip and the card she sent are in her
// copy of the conversation, as sent.

#include "imparam.h"
#include "kq_appclient.h"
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

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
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

using KqUserRoad::rowsIn;

} // namespace

class TestAppOtherSide : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_files;
    const QByteArray m_content = QByteArray("方案评审：第三版。\n").repeated(50);

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    // 张伟 drops 方案评审.pdf into 李娜's chat; she takes it: "对方接收成功". She sends him a voice
    // clip and a card.
    void zhangWeiSendsLinaTakes()
    {
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        const QString path = m_files.filePath(QStringLiteral("方案评审.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_content) == m_content.size());
        file.close();
        // Dragged from the file manager into the input.
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDropEvent dropped(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &dropped);
        KQ_IM_FileSendMsg* row = nullptr;
        QTRY_VERIFY((row = rowsIn<KQ_IM_FileSendMsg>(chat).value(0)));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("发送成功"));
        const XS_ImUnifiedChatSP service = XS_ImFactory::getService()->createSingleChat(Lina);
        XS_LocalControl::instance()->scriptTransfer(service->getMsgs(QString(), 1).last(), {QStringLiteral("deliver")});
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("对方接收成功"));

        XS_LocalControl::instance()->injectMessage(0, Lina, Lina, EN_IM_MSG_VOICE, {{"duration", 4}});
        XS_LocalControl::instance()->injectMessage(0, Lina, Lina, EN_IM_MSG_VCARD, {{"text", QStringLiteral("王强||+375291000003")}});
        QTRY_COMPARE(rowsIn<KQ_IM_VoiceMsg>(chat).size(), 1);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(chat).size(), 1);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // The client again, signed in as 李娜: in 张伟's chat the file is received and lies in her
    // folder of received files as sent; her clip and card are there, as hers.
    void linaSeesWhatSheTookAndSent()
    {
        m_client.reset();
        m_client = KqAppClient::signedIn(QStringLiteral("291000002"), KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::recentRow(QStringLiteral("张伟")), 10000);
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(QStringLiteral("张伟"));
        QVERIFY(chat);
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = rowsIn<KQ_IM_FileReceMsg>(chat).value(rowsIn<KQ_IM_FileReceMsg>(chat).size() - 1)) && row->isVisible());
        QCOMPARE(QFileInfo(labelText(row, "m_fileLabel")).fileName().left(4), QStringLiteral("方案评审"));
        QCOMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QVERIFY(row->findChild<QPushButton*>(QStringLiteral("m_openFile"))->isVisible());
        QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("m_receFile"))->isVisible());
        const QString saved = QDir::fromNativeSeparators(row->savePath());
        QVERIFY2(saved.startsWith(KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/')), qPrintable(saved));
        QFile got(saved);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), m_content);

        QTRY_COMPARE(rowsIn<KQ_IM_VoiceMsg>(chat).size(), 1);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(chat).size(), 1);
        // Hers: the clip's bubble is drawn on the right, as the user's own messages are.
        KQ_IM_VoiceMsg* clip = rowsIn<KQ_IM_VoiceMsg>(chat).first();
        const QWidget* bubble = clip->findChild<QWidget*>(QStringLiteral("m_wContentRight"));
        QVERIFY(bubble);
        QTRY_VERIFY(bubble->isVisible());
        QVERIFY(bubble->mapTo(clip, QPoint(bubble->width(), 0)).x() > clip->width() / 2);
        QTRY_COMPARE(rowsIn<KQ_IM_VcardMsg>(chat).first()->nameText(), QStringLiteral("王强"));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }
};

KQ_TEST_MAIN(TestAppOtherSide)
#include "tst_kq_app_otherside_xcb.moc"
