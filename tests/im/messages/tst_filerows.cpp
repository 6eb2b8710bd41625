// The sent-file and received-file rows of the message list: what they show for each transfer
// state, their buttons, the 55 s waits (a sent file's its row's, an offer's its chat's, which the
// row shows) and what goes to the service when a row or its chat goes away.

#include "kq_common_elidedlabel.h"
#include "kq_filefixture.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_filerowtext.h"
#include "kq_im_filesendmsg.h"
#include "kq_im_receivedfile.h"
#include "kq_localsession.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_imfileoffers.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_model_uisetting.h"
#include "kq_modalwatcher.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <ctime>
#include <memory>

using namespace KqFileFixture;

class TestFileRows : public QObject
{
    Q_OBJECT

    KqRowModel* m_model = nullptr;
    QTemporaryDir m_files;

    QModelIndex add(const QSharedPointer<KQ_Common_AbstractItemData>& data)
    {
        m_model->add(data);
        return m_model->index(m_model->rowCount() - 1, 0);
    }

    template <class T>
    T* itemAt(int row)
    {
        return qobject_cast<T*>(m_model->itemData(m_model->index(row, 0)).data());
    }

    static QString text(QWidget* row, const char* label)
    {
        const auto* l = row->findChild<QLabel*>(QLatin1String(label));
        return l ? l->text() : QStringLiteral("<none>");
    }
    static bool shown(QWidget* row, const char* name)
    {
        const auto* w = row->findChild<QWidget*>(QLatin1String(name));
        return w && !w->isHidden();
    }
    static void fire(QTimer* timer)
    {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 55000);
        QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::processEvents();
    }
    static QString saveFolder() { return KQ_Model_UISetting::getInstance()->getFileSavePath(); }
    // The file of the row's offer, as its chat holds it.
    XS_ImFileSP offeredFile(int row) { return itemAt<KQ_Model_ImMsgFileRcvItemData>(row)->offerLife()->file(); }

    std::unique_ptr<KQ_IM_FileSendMsg> sendRow(const XS_ImFileInfo& info, KqFakeFile** fake)
    {
        return std::make_unique<KQ_IM_FileSendMsg>(add(sendItem(info, fake)), nullptr);
    }
    std::unique_ptr<KQ_IM_FileReceMsg> receiveRow(const XS_ImFileInfo& info, KqFakeFile** fake, QWidget* window = nullptr)
    {
        return std::make_unique<KQ_IM_FileReceMsg>(add(receiveItem(info, fake)), window);
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(KqMsgFixture::startServices());
        QVERIFY(m_files.isValid());
    }
    void init() { m_model = new KqRowModel(this); }
    void cleanup()
    {
        delete m_model;
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        KQ_IM_ReceivedFile::setSaveDialog({});
    }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // ---- Sent files ----

    // The name with the size of the file on disk, in the largest unit leaving more than 1024.
    void sentSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("356KB") << qint64(364544) << "report.pdf  (356KB)";
        QTest::newRow("1024B") << qint64(1024) << "report.pdf  (1024B)";
        QTest::newRow("1KB") << qint64(1025) << "report.pdf  (1KB)";
        QTest::newRow("1024KB") << qint64(1048577) << "report.pdf  (1024KB)";
        QTest::newRow("1MB") << qint64(1049600) << "report.pdf  (1MB)";
        QTest::newRow("low 32 bits") << (qint64(1) << 32) + 2048 << "report.pdf  (2KB)";
    }
    void sentSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        const QString path = m_files.filePath(QStringLiteral("sizes/report.pdf"));
        QVERIFY(makeFile(path, bytes));
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, path, EN_FILE_STATE_SENT), &fake);
        QCOMPARE(row->fileName(), shown);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("发送成功"));
    }

    // The icon by the real extension of the name, in any case, never by one found elsewhere in
    // the path; the name after the last separator, a path without one whole, a missing file
    // without a size.
    void sentNameAndIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::newRow("doc in a folder name") << "/tmp/my.documents/notes.txt" << "notes.txt" << ":/image/im/g-file-transfer-default.png";
        QTest::newRow("picture inside, program last") << "/tmp/x.png.exe" << "x.png.exe" << ":/image/im/g-file-transfer-default.png";
        QTest::newRow("no separator") << "notes.txt" << "notes.txt" << ":/image/im/g-file-transfer-default.png";
        QTest::newRow("backslash first") << "C:\\pics/x\\Photo.JPG" << "Photo.JPG" << ":/image/im/g-file-transfer-picture.png";
        QTest::newRow("sheet") << "/tmp/q.XLSX" << "q.XLSX" << ":/image/im/g-file-transfer-xlsx.png";
        QTest::newRow("slides") << "/tmp/talk.pptx" << "talk.pptx" << ":/image/im/g-file-transfer-ppt.png";
    }
    void sentNameAndIcon()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, path, EN_FILE_STATE_SENDING), &fake);
        QCOMPARE(row->fileName(), name);
        QCOMPARE(KQ_IM_FileRowText::iconPath(path), icon);
        const QImage shownIcon = row->findChild<QLabel*>(QStringLiteral("m_imagePic"))->pixmap().toImage();
        QVERIFY(!shownIcon.isNull());
        QCOMPARE(shownIcon, QPixmap(icon).toImage());
    }

    // A record that is not the user's leaves the three labels empty.
    void sentRowOfAnotherSender()
    {
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(false, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &fake);
        for (const char* label : {"m_timeLabel", "m_fileLabel", "m_infoLabel"})
            QCOMPARE(text(row.get(), label), QString());
        QVERIFY(!row->m_isSend);
    }

    // Progress moves the bar and restarts the wait; 100 % ends the send without the service's
    // sigFileSendOK; a later delivery report shows the peer has it.
    void sentProgressToDelivery()
    {
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &fake);
        auto* item = itemAt<KQ_Model_ImMsgFileSendItemData>(0);
        QVERIFY(row->sendTimer()->isActive());
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("正在发送"));
        emit item->sigFileProgress(10, 99);
        QCoreApplication::processEvents();
        QCOMPARE(row->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"))->value(), 99);
        QCOMPARE(text(row.get(), "m_fileRate"), QStringLiteral("99%"));
        QVERIFY(!row->isFinished());
        emit item->sigFileProgress(11, 100);
        QCoreApplication::processEvents();
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("发送成功"));
        QVERIFY(row->isFinished());
        QVERIFY(!row->sendTimer()->isActive());
        QVERIFY(!shown(row.get(), "m_closeBtn") && !shown(row.get(), "m_sendFileBtn") && !shown(row.get(), "m_ProgressBar"));
        emit item->sigFileDeliverOK();
        QCoreApplication::processEvents();
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("对方接收成功"));
        QCOMPARE(fake->cancels, 0);
    }

    // 55 s without progress cancels the send and offers to send it again.
    void sentTimesOut()
    {
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &fake);
        fire(row->sendTimer());
        QCOMPARE(fake->cancels, 1);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("传输文件超时"));
        QVERIFY(shown(row.get(), "m_sendFileBtn"));
        QVERIFY(!shown(row.get(), "m_closeBtn"));
        QVERIFY(!row->sendTimer()->isActive());
    }

    // Cancel, then resend: back to sending at 0 % with the wait running.
    void sentCancelAndResend()
    {
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &fake);
        row->findChild<QPushButton*>(QStringLiteral("m_closeBtn"))->click();
        QCOMPARE(fake->cancels, 1);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("您取消了发送"));
        QVERIFY(shown(row.get(), "m_sendFileBtn"));
        row->findChild<QPushButton*>(QStringLiteral("m_sendFileBtn"))->click();
        QCOMPARE(fake->resends, 1);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("正在发送"));
        QCOMPARE(text(row.get(), "m_fileRate"), QStringLiteral("0%"));
        QCOMPARE(row->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"))->value(), 0);
        QVERIFY(shown(row.get(), "m_closeBtn") && shown(row.get(), "m_ProgressBar") && !shown(row.get(), "m_sendFileBtn"));
        QVERIFY(row->sendTimer()->isActive());
        QVERIFY(!row->isFinished());
    }

    // Rows built for ended transfers: cancelled cancels once more; failures offer resend.
    void sentRowBuiltInState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<bool>("resend");
        QTest::newRow("cancelled") << 7 << QString::fromUtf8("您取消了发送") << 1 << true;
        QTest::newRow("send failed") << 2 << QString::fromUtf8("发送失败") << 0 << true;
        QTest::newRow("failed") << 8 << QString::fromUtf8("发送失败") << 0 << true;
        QTest::newRow("delivered") << 3 << QString::fromUtf8("对方接收成功") << 0 << false;
    }
    void sentRowBuiltInState()
    {
        QFETCH(int, state);
        QFETCH(QString, status);
        QFETCH(int, cancels);
        QFETCH(bool, resend);
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), state), &fake);
        QCOMPARE(text(row.get(), "m_infoLabel"), status);
        QCOMPARE(fake->cancels, cancels);
        QCOMPARE(shown(row.get(), "m_sendFileBtn"), resend);
        QVERIFY(!row->sendTimer()->isActive());
    }

    // Closing the chat window (its rows go) cancels a file being sent, not one already sent.
    void sentRowGoingAway()
    {
        KqFakeFile* sending = nullptr;
        sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &sending).reset();
        QCOMPARE(sending->cancels, 1);

        KqFakeFile* sent = nullptr;
        auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENDING), &sent);
        emit itemAt<KQ_Model_ImMsgFileSendItemData>(1)->sigFileSendOK();
        QCoreApplication::processEvents();
        row.reset();
        QCOMPARE(sent->cancels, 0);
    }

    // Select-all toggles the three labels; copy gives time, name and status.
    void sentCopy()
    {
        KqFakeFile* fake = nullptr;
        const auto row = sendRow(fileInfo(true, QStringLiteral("/tmp/a.txt"), EN_FILE_STATE_SENT), &fake);
        QString out;
        row->appendSelectedText(out);
        QVERIFY(out.isEmpty());
        row->selectAllText(0, 0, 0, 0);
        row->appendSelectedText(out);
        QCOMPARE(out, QStringLiteral("2015-03-02 23:30:00\na.txt\n") + QString::fromUtf8("发送成功") + QLatin1Char('\n'));
        row->selectAllText(0, 0, 0, 0);
        out.clear();
        row->appendSelectedText(out);
        QVERIFY(out.isEmpty());
    }

    // ---- Received files ----

    // Accept with a.txt, a(1).txt and a(2).txt in the folder, answering No: saved as a(3).txt,
    // and the row names that file while it arrives.
    void acceptNumbersTakenName()
    {
        const QString folder = saveFolder();
        for (const char* name : {"a.txt", "a(1).txt", "a(2).txt"})
            QVERIFY(writeFile(folder + QLatin1Char('/') + QLatin1String(name), "old"));
        int asked = 0;
        KQ_IM_ReceivedFile::setOverwriteQuestion([&] { return ++asked, false; });
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("a.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("等待您接收"));
        QVERIFY(shown(row.get(), "m_receFile") && shown(row.get(), "m_saveAsFile") && shown(row.get(), "m_rejectRece"));
        row->findChild<QPushButton*>(QStringLiteral("m_receFile"))->click();
        QCOMPARE(asked, 1);
        QCOMPARE(fake->accepted, QStringList{QDir::toNativeSeparators(folder + QStringLiteral("/a(3).txt"))});
        QCOMPARE(row->fileName(), QStringLiteral("a(3).txt"));
        QCOMPARE(text(row.get(), "m_fileLabel"), QStringLiteral("a(3).txt"));
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("正在接收"));
        QVERIFY(!shown(row.get(), "m_receFile") && shown(row.get(), "m_ProgressBar"));
        QVERIFY(row->recvTimer()->isActive());
        QCOMPARE(readFile(folder + QStringLiteral("/a.txt")), QByteArray("old"));
    }

    // Yes keeps the name; the old file stays until the new one has arrived.
    void acceptOverwrites()
    {
        const QString folder = saveFolder();
        QVERIFY(writeFile(folder + QStringLiteral("/b.txt"), "old"));
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return true; });
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("b.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        row->control(KQ_IM_FileReceMsg::Accept);
        QCOMPARE(fake->accepted, QStringList{QDir::toNativeSeparators(folder + QStringLiteral("/b.txt"))});
        QCOMPARE(readFile(folder + QStringLiteral("/b.txt")), QByteArray("old"));
    }

    // Names offered by the peer land inside the save folder, whatever they hold.
    void acceptKeepsPeerNamesInside_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("saved");
        QTest::newRow("parent folders") << "../../x" << "x";
        QTest::newRow("absolute") << "/tmp/evil.sh" << "evil.sh";
    }
    void acceptKeepsPeerNamesInside()
    {
        QFETCH(QString, offered);
        QFETCH(QString, saved);
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, offered, EN_FILE_STATE_WAITING, 100), &fake);
        row->control(KQ_IM_FileReceMsg::Accept);
        QCOMPARE(fake->accepted.size(), 1);
        QCOMPARE(QDir::fromNativeSeparators(fake->accepted.first()), saveFolder() + QLatin1Char('/') + saved);
    }

    // An offer left 55 s: the service is told, and its answer shows the time-out; it is told once,
    // also when it answers again. While the service's clock says the offer has time left, it is
    // told again at the next 55 s.
    void offerTimesOut()
    {
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("c.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        fake->expires = false;
        fire(row->recvTimer());
        QCOMPARE(fake->timeOuts, 1);
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("等待您接收"));
        fake->expires = true;
        fire(row->recvTimer());
        QTRY_COMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("文件接收超时"));
        QCOMPARE(fake->timeOuts, 2);
        emit fake->sigFileReceivedTimeOut();
        QCoreApplication::processEvents();
        QCOMPARE(fake->timeOuts, 2);
        QVERIFY(!shown(row.get(), "m_receFile") && !shown(row.get(), "m_rejectRece"));
        QVERIFY(!row->recvTimer()->isActive());
    }

    // Save as: a cancelled dialog keeps the buttons, and the 55 s run from the dialog's opening;
    // a chosen path becomes the last open folder, a file there staying until the new one has
    // arrived, and the row names the chosen file.
    void saveAs()
    {
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("../d.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        row->recvTimer()->stop();
        QString start;
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString& s, const QString&) {
            start = s;
            return QString();
        });
        row->control(KQ_IM_FileReceMsg::SaveAs);
        QCOMPARE(QFileInfo(start).fileName(), QStringLiteral("d.txt"));
        QVERIFY(fake->accepted.isEmpty());
        QVERIFY(shown(row.get(), "m_receFile") && shown(row.get(), "m_saveAsFile"));
        QVERIFY(row->recvTimer()->isActive());
        fire(row->recvTimer());
        QTRY_COMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("文件接收超时"));

        KqFakeFile* second = nullptr;
        const auto other = receiveRow(fileInfo(false, QStringLiteral("e.txt"), EN_FILE_STATE_WAITING, 100), &second);
        const QString chosen = m_files.filePath(QStringLiteral("chosen/e-copy.txt"));
        QVERIFY(writeFile(chosen, "old"));
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString&, const QString&) { return chosen; });
        other->control(KQ_IM_FileReceMsg::SaveAs);
        QCOMPARE(second->accepted, QStringList{QDir::toNativeSeparators(chosen)});
        QCOMPARE(readFile(chosen), QByteArray("old"));
        QCOMPARE(text(other.get(), "m_fileLabel"), QStringLiteral("e-copy.txt"));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getLastOpenPath(), m_files.filePath(QStringLiteral("chosen")));
        QCOMPARE(text(other.get(), "m_infoLabel"), QString::fromUtf8("正在接收"));
    }

    // The dialogs run their own event loops: a row that goes meanwhile (its chat closed, which
    // refuses the offer) takes nothing, and an offer that timed out meanwhile is not accepted
    // afterwards.
    void rowGoneOrEndedDuringDialog()
    {
        const QString chosen = m_files.filePath(QStringLiteral("during/x.txt"));
        KqFakeFile* fake = nullptr;
        auto row = receiveRow(fileInfo(false, QStringLiteral("x.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        auto chat = std::make_unique<KQ_Model_ImFileOffers>();
        chat->hold(offeredFile(0));
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString&, const QString&) {
            row.reset();
            chat.reset();
            return chosen;
        });
        KQ_IM_FileReceMsg* raw = row.get();
        raw->control(KQ_IM_FileReceMsg::SaveAs);
        QVERIFY(fake->accepted.isEmpty());
        QCOMPARE(fake->rejects, 1);

        QVERIFY(writeFile(saveFolder() + QStringLiteral("/y.txt"), "old"));
        KqFakeFile* asked = nullptr;
        row = receiveRow(fileInfo(false, QStringLiteral("y.txt"), EN_FILE_STATE_WAITING, 100), &asked);
        KQ_IM_ReceivedFile::setOverwriteQuestion([&] {
            row.reset();
            return true;
        });
        raw = row.get();
        raw->control(KQ_IM_FileReceMsg::Accept);
        QVERIFY(asked->accepted.isEmpty());

        KqFakeFile* late = nullptr;
        row = receiveRow(fileInfo(false, QStringLiteral("z.txt"), EN_FILE_STATE_WAITING, 100), &late);
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString&, const QString&) {
            QMetaObject::invokeMethod(row->recvTimer(), "timeout");
            return chosen;
        });
        row->control(KQ_IM_FileReceMsg::SaveAs);
        QVERIFY(late->accepted.isEmpty());
        QTRY_COMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("文件接收超时"));

        // The question closed without an answer (its window or the client going): nothing is
        // taken, and the offer stands with its buttons.
        QVERIFY(writeFile(saveFolder() + QStringLiteral("/w.txt"), "old"));
        KqFakeFile* unanswered = nullptr;
        row = receiveRow(fileInfo(false, QStringLiteral("w.txt"), EN_FILE_STATE_WAITING, 100), &unanswered);
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return std::nullopt; });
        row->control(KQ_IM_FileReceMsg::Accept);
        QVERIFY(unanswered->accepted.isEmpty());
        QCOMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("等待您接收"));
        QVERIFY(shown(row.get(), "m_receFile") && shown(row.get(), "m_saveAsFile"));
        QVERIFY(row->recvTimer()->isActive());
    }

    // Progress while arriving, then receipt: open buttons, the saved path named; opening a file
    // that is gone says so.
    void receiveToOpen()
    {
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("g.txt"), EN_FILE_STATE_WAITING, 200), &fake);
        row->control(KQ_IM_FileReceMsg::Accept);
        row->recvTimer()->stop();
        emit fake->sigFileProgress(50, 25);
        QTRY_COMPARE(row->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"))->value(), 25);
        QCOMPARE(text(row.get(), "m_fileRate"), QStringLiteral("25%"));
        // The watch on the arrival runs anew from each report.
        QVERIFY(row->recvTimer()->isActive());
        QVERIFY(writeFile(QDir::fromNativeSeparators(row->savePath()), "content"));
        emit fake->sigFileReceiveOK();
        QTRY_COMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("接收成功"));
        QVERIFY(shown(row.get(), "m_openFile") && shown(row.get(), "m_openfolder") && !shown(row.get(), "m_ProgressBar"));
        QVERIFY(!row->recvTimer()->isActive());

        QFile::remove(QDir::fromNativeSeparators(row->savePath()));
        KqModalWatcher watcher;
        row->control(KQ_IM_FileReceMsg::OpenFile);
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QString::fromUtf8("文件不存在")));
    }

    // The name line as drawn in the bubble of a sent and a received file, at the list widths of the
    // default and the narrowest chat window: a short name whole while the bubble can grow for it, a
    // long one shortened with "…", and never wider than its label.
    void nameDrawnInBubble_data()
    {
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        for (const bool sent : {true, false}) {
            const char* side = sent ? "sent" : "received";
            QTest::addRow("%s short chinese", side) << sent << QString::fromUtf8("方案评审.pdf") << true;
            QTest::addRow("%s short latin", side) << sent << QStringLiteral("quarter.txt") << true;
            QTest::addRow("%s long", side) << sent << QString::fromUtf8("二零一五年第一季度项目进度与预算执行情况汇总报告终稿.docx") << false;
        }
    }
    void nameDrawnInBubble()
    {
        QFETCH(bool, sent);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        const QString path = m_files.filePath(QStringLiteral("bubble/") + name);
        QVERIFY(makeFile(path, 299008));
        KqFakeFile* fake = nullptr;
        std::unique_ptr<QWidget> row;
        if (sent)
            row = sendRow(fileInfo(true, path, EN_FILE_STATE_SENT), &fake);
        else
            row = receiveRow(fileInfo(false, name, EN_FILE_STATE_WAITING, 299008), &fake);
        const auto* label = row->findChild<KQ_Common_ElidedLabel*>(QStringLiteral("m_fileLabel"));
        QVERIFY(label);
        QStringList faults;
        for (const int width : {399, 329}) {
            QMetaObject::invokeMethod(row.get(), "slotResizeEvent", Q_ARG(int, width));
            row->resize(width, row->sizeHint().height());
            row->show();
            QVERIFY(QTest::qWaitForWindowExposed(row.get()));
            QCoreApplication::processEvents();
            const QString shown = label->text();
            const int drawn = label->fontMetrics().horizontalAdvance(shown);
            const QString at = QStringLiteral("%1 px: \"%2\" %3 px in %4 px").arg(width).arg(shown).arg(drawn).arg(label->contentsRect().width());
            if (drawn > label->contentsRect().width() || label->mapTo(row.get(), QPoint(label->width(), 0)).x() > row->width())
                faults << QStringLiteral("cut ") + at;
            // Shortened while the bubble could still have grown for it.
            const auto* bubble = row->findChild<QWidget*>(QStringLiteral("m_centerWidget"));
            if (whole && shown != label->fullText() && bubble->width() < bubble->maximumWidth())
                faults << QStringLiteral("shortened with room ") + at;
            if (!whole && !shown.contains(QChar(0x2026)))
                faults << QStringLiteral("long name not shortened ") + at;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // Rows built for offers in every state.
    void receivedRowBuiltInState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("timeOuts");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("waiting") << 0 << QString::fromUtf8("等待您接收") << 0 << true;
        QTest::newRow("failed") << 6 << QString::fromUtf8("接收失败") << 0 << false;
        QTest::newRow("cancelled") << 7 << QString::fromUtf8("您拒绝了接收") << 0 << false;
        QTest::newRow("rejected") << 8 << QString::fromUtf8("您拒绝了接收") << 0 << false;
        // A row shows how the offer stands: it tells the service nothing.
        QTest::newRow("timed out") << 9 << QString::fromUtf8("文件接收超时") << 0 << false;
    }
    void receivedRowBuiltInState()
    {
        QFETCH(int, state);
        QFETCH(QString, status);
        QFETCH(int, timeOuts);
        QFETCH(bool, waiting);
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("h.txt"), state, 100), &fake);
        QCOMPARE(text(row.get(), "m_infoLabel"), status);
        QCOMPARE(fake->timeOuts, timeOuts);
        QCOMPARE(shown(row.get(), "m_receFile"), waiting);
        QCOMPARE(row->recvTimer()->isActive(), waiting);
        QCOMPARE(fake->reads, 1);
    }

    // A file partly there when the row is built: the percentage of construction.
    void startPercent_data()
    {
        QTest::addColumn<uint>("total");
        QTest::addColumn<uint>("done");
        QTest::addColumn<uint>("percent");
        QTest::newRow("large") << 20000u << 5000u << 25u;
        QTest::newRow("large, truncated hundredth") << 10050u << 5000u << 50u;
        QTest::newRow("small") << 10000u << 3333u << 33u;
        QTest::newRow("tiny") << 300u << 299u << 99u;
        QTest::newRow("empty") << 0u << 0u << 0u;
    }
    void startPercent()
    {
        QFETCH(uint, total);
        QFETCH(uint, done);
        QFETCH(uint, percent);
        QCOMPARE(uint(KQ_IM_FileReceMsg::startPercent(total, done)), percent);
    }
    void rowBuiltWhileArriving()
    {
        KqFakeFile* fake = nullptr;
        XS_ImFileInfo info = fileInfo(false, m_files.filePath(QStringLiteral("arriving.txt")), EN_FILE_STATE_WAITING, 20000, 5000);
        auto data = receiveItem(info, &fake);
        fake->received = 1;
        KQ_IM_FileReceMsg row(add(data), nullptr);
        QCOMPARE(text(&row, "m_infoLabel"), QString::fromUtf8("正在接收"));
        QCOMPARE(text(&row, "m_fileRate"), QStringLiteral("25%"));
        QVERIFY(row.isFinished());
        QVERIFY(row.recvTimer()->isActive());
    }

    // A row that goes (its widget let go as the list scrolls on) refuses nothing; the chat going
    // (its window closed) refuses a waiting offer, not an accepted one, also one whose row it
    // never made.
    void receivedRowGoingAway()
    {
        // Three offers of the chat, each its own message.
        const auto offer = [](const char* name) {
            XS_ImFileInfo info = fileInfo(false, QLatin1String(name), EN_FILE_STATE_WAITING, 100);
            info.stCommonInfo.msgId = QLatin1String(name);
            return info;
        };
        auto chat = std::make_unique<KQ_Model_ImFileOffers>();
        KqFakeFile* waiting = nullptr;
        receiveRow(offer("i.txt"), &waiting).reset();
        chat->hold(offeredFile(0));
        QCOMPARE(waiting->rejects, 0);

        KqFakeFile* accepted = nullptr;
        auto row = receiveRow(offer("j.txt"), &accepted);
        chat->hold(offeredFile(1));
        row->control(KQ_IM_FileReceMsg::Accept);
        row.reset();

        KqFakeFile* unseen = nullptr;
        add(receiveItem(offer("k.txt"), &unseen));
        chat->hold(offeredFile(2));
        chat.reset();
        QCOMPARE(waiting->rejects, 1);
        QCOMPARE(accepted->rejects, 0);
        QCOMPARE(unseen->rejects, 1);
    }

    // A file that could not be received keeps the offer's life: offered again, its wait runs anew
    // from the failure and ends in the time-out the service is told of; and its chat closing
    // refuses the offer, as one never answered.
    void failedReceiveKeepsTheOffersLife()
    {
        KqFakeFile* fake = nullptr;
        const auto row = receiveRow(fileInfo(false, QStringLiteral("l.txt"), EN_FILE_STATE_WAITING, 100), &fake);
        fake->acceptResult = 1;
        row->recvTimer()->stop();
        row->control(KQ_IM_FileReceMsg::Accept);
        QCoreApplication::processEvents();
        QVERIFY(shown(row.get(), "m_receFile") && shown(row.get(), "m_saveAsFile"));
        QVERIFY(row->recvTimer()->isActive());
        QVERIFY2(row->recvTimer()->remainingTime() > 50000, qPrintable(QString::number(row->recvTimer()->remainingTime())));
        fire(row->recvTimer());
        QTRY_COMPARE(text(row.get(), "m_infoLabel"), QString::fromUtf8("文件接收超时"));
        QCOMPARE(fake->timeOuts, 1);
        QVERIFY(!shown(row.get(), "m_receFile"));

        KqFakeFile* closed = nullptr;
        auto other = receiveRow(fileInfo(false, QStringLiteral("m.txt"), EN_FILE_STATE_WAITING, 100), &closed);
        auto chat = std::make_unique<KQ_Model_ImFileOffers>();
        chat->hold(offeredFile(1));
        closed->acceptResult = 1;
        other->control(KQ_IM_FileReceMsg::Accept);
        QCoreApplication::processEvents();
        QVERIFY(shown(other.get(), "m_receFile"));
        chat.reset();
        QCOMPARE(closed->rejects, 1);
        QTRY_COMPARE(text(other.get(), "m_infoLabel"), QString::fromUtf8("您拒绝了接收"));
    }

    // The copy of a selected row: a multi-party chat's begins with the sender and seven spaces,
    // a one-to-one chat's with the time.
    void receivedCopy()
    {
        KQ_IM_WIMWidget multi;
        multi.state->chatKind = 1;
        KqFakeFile* fake = nullptr;
        // The world's one person sends it, so the contact service has a name for the sender.
        XS_ImFileInfo info = fileInfo(false, QStringLiteral("k.txt"), EN_FILE_STATE_WAITING, 100);
        info.stCommonInfo.senderAccount = QStringLiteral("+375291000001");
        auto row = receiveRow(info, &fake, &multi);
        auto* name = row->findChild<QLabel*>(QStringLiteral("m_peerNameLabel"));
        QVERIFY(name);
        QVERIFY2(name->text().contains(QStringLiteral("User")), qPrintable(name->text()));
        row->selectAllText(0, 0, 0, 0);
        QString out;
        row->appendSelectedText(out);
        QCOMPARE(out, name->text() + QStringLiteral("       2015-03-02 23:30:00\nk.txt\n") + QString::fromUtf8("等待您接收\n"));

        KQ_IM_WIMWidget single;
        auto one = receiveRow(fileInfo(false, QStringLiteral("k.txt"), EN_FILE_STATE_WAITING, 100), &fake, &single);
        QVERIFY(!one->findChild<QLabel*>(QStringLiteral("m_peerNameLabel")));
        one->selectAllText(0, 0, 0, 0);
        out.clear();
        one->appendSelectedText(out);
        QVERIFY(out.startsWith(QStringLiteral("2015-03-02 23:30:00\n")));
    }
};

KQ_TEST_MAIN(TestFileRows)
#include "tst_filerows.moc"
