// Taking a file whose name is already in the folder for received files, on a real X server, the
// colleague played by the backend's control object: the question says what its buttons do
// (覆盖, 保留两个); the old file stays byte for byte until the new one has arrived whole, so a
// transfer that fails, is cancelled or times out after 覆盖 leaves it as it was; 保留两个 saves
// the new file numbered and the row and the notice name that file (the notice's question stands
// beside it, the name in sight); 另存为 onto a file of the user's
// keeps it while the transfer runs, and after a failed one.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_tipsdialog.h"
#include "kq_fileoffers.h"
#include "kq_fulldisk.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");
const QByteArray OldBytes("the user's own file, which must survive\n");

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QString folder()
{
    return KQ_Model_UISetting::getInstance()->getFileSavePath();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

using KqFileOffers::labelText;

using KqFileOffers::overwriteQuestion;

} // namespace

class TestAppReceiveOver : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

    // The row of the offer waiting under that name.
    KQ_IM_FileReceMsg* offerRow(KQ_IM_WIMWidget* chat, const QString& name) const
    {
        auto* list = chat ? chat->findChild<KQ_IM_WImView*>() : nullptr;
        if (!list || !list->model())
            return nullptr;
        for (int r = list->model()->rowCount() - 1; r >= 0; --r)
            if (auto* row = qobject_cast<KQ_IM_FileReceMsg*>(list->indexWidget(list->model()->index(r, 0))))
                if (labelText(row, "m_fileLabel") == name && labelText(row, "m_infoLabel") == QStringLiteral("等待您接收"))
                    return row;
        return nullptr;
    }

    // Clicks `opener`, waits for the question, reads its two buttons into `buttons` (and where it
    // stands on the screen into `place`, when asked) and clicks the one reading `answer`.
    bool answerQuestion(QWidget* opener, const QString& answer, QStringList* buttons, QString* failure, QRect* place = nullptr)
    {
        User::Script script;
        script.then("接收", [opener] { User::click(opener); })
            .then("the question", [] { return overwriteQuestion() != nullptr; },
                  [buttons, answer, place] {
                      KQ_Common_TipsDialog* box = overwriteQuestion();
                      for (const char* name : {"m_certainBtn", "m_cancelBtn"})
                          if (auto* b = box->findChild<QPushButton*>(QLatin1String(name)); b && b->isVisible())
                              *buttons << b->text();
                      if (place)
                          *place = box->frameGeometry();
                      User::click(User::control(box, answer));
                  });
        const bool ran = script.run();
        *failure = script.failure();
        return ran;
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
    }

    void cleanupTestCase() { m_client.reset(); }

    void cleanup()
    {
        if (KQ_IM_WIMWidget* chat = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina))
            chat->close();
        QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));
    }

    // 李娜 offers a file of a name taken; 接收, answered 覆盖; then the transfer goes on as the
    // row says: only a whole arrival replaces the old file, and nothing is left beside it.
    void overwriteOnlyOnArrival_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("fails") << QStringList{QStringLiteral("40"), QStringLiteral("fail")} << QStringLiteral("接收失败") << false;
        QTest::newRow("cancelled") << QStringList{QStringLiteral("40"), QStringLiteral("cancel")} << QStringLiteral("您拒绝了接收") << false;
        QTest::newRow("times out") << QStringList{QStringLiteral("40"), QStringLiteral("timeout")} << QStringLiteral("文件接收超时") << false;
        QTest::newRow("arrives") << QStringList{QStringLiteral("40"), QStringLiteral("ok")} << QStringLiteral("接收成功") << true;
    }
    void overwriteOnlyOnArrival()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(bool, replaced);
        const QString name = QStringLiteral("over-%1.txt").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString path = folder() + QLatin1Char('/') + name;
        QVERIFY(writeFile(path, OldBytes));
        const QByteArray fresh(3000, 'n');

        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const QString id = control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", fresh}});
        control()->scriptTransfer(id, steps);
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, name)) && row->isVisible());

        QStringList buttons;
        QString failure;
        QVERIFY2(answerQuestion(row->findChild<QPushButton*>(QStringLiteral("m_receFile")), QStringLiteral("覆盖"), &buttons, &failure),
                 qPrintable(failure));
        QCOMPARE(buttons, (QStringList{QStringLiteral("覆盖"), QStringLiteral("保留两个")}));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), status);
        QCOMPARE(readFile(path), replaced ? fresh : OldBytes);
        QCOMPARE(labelText(row, "m_fileLabel"), name);
        // Nothing half-written is left beside it.
        const QStringList beside = QDir(folder()).entryList({name + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        QCOMPARE(beside, QStringList{name});
    }

    // 另存为 onto an existing file, the replacement confirmed in the dialog; the transfer fails:
    // the file there is as it was.
    void saveAsOntoAFileKeepsItOnFailure()
    {
        const QString path = folder() + QStringLiteral("/chosen-over.txt");
        QVERIFY(writeFile(path, OldBytes));
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const QString id = control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE,
                                                    {{"fileName", QStringLiteral("offered.txt")}, {"data", QByteArray(500, 's')}});
        control()->scriptTransfer(id, {QStringLiteral("40"), QStringLiteral("fail")});
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, QStringLiteral("offered.txt"))) && row->isVisible());

        User::Script script;
        script.then("另存为", [row] { User::click(row->findChild<QPushButton*>(QStringLiteral("m_saveAsFile"))); })
            .then("the file dialog", [] { return KqFileOffers::saveDialogNameEdit() != nullptr; },
                  [path] {
                      QLineEdit* edit = KqFileOffers::saveDialogNameEdit();
                      User::type(edit, path, User::Typing::Replacing);
                      QTest::keyClick(edit, Qt::Key_Return);
                  })
            .then("the replace question", [] { return KqFileOffers::replaceQuestion() != nullptr; },
                  [] { User::click(KqFileOffers::replaceQuestion()->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))); });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收失败"));
        QCOMPARE(readFile(path), OldBytes);
    }

    // 接收 while the disk is full: the offer cannot be marked taken, so the row says at once that
    // the file was not received instead of waiting for ever; the offer is kept, and 接收 takes it
    // once there is room.
    void acceptOnAFullDiskSaysSoAndKeepsTheOffer()
    {
        const QString name = QStringLiteral("full-disk.txt");
        QFile::remove(folder() + QLatin1Char('/') + name);
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", QByteArray(4000, 'f')}});
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, name)) && row->isVisible());
        {
            KqFullDisk full;
            QVERIFY(full.isSet());
            User::click(row->findChild<QPushButton*>(QStringLiteral("m_receFile")));
        }
        QTRY_VERIFY2(labelText(row, "m_infoLabel").startsWith(QStringLiteral("接收失败")), qPrintable(labelText(row, "m_infoLabel")));
        QVERIFY(!QFileInfo::exists(folder() + QLatin1Char('/') + name));

        QTRY_VERIFY(row->findChild<QPushButton*>(QStringLiteral("m_receFile"))->isVisible());
        User::click(row->findChild<QPushButton*>(QStringLiteral("m_receFile")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QCOMPARE(readFile(folder() + QLatin1Char('/') + name), QByteArray(4000, 'f'));
    }

    // 保留两个 keeps the old file and saves the new one numbered; the row, and the notice that
    // comes while the chat is closed, name the numbered file.
    void keepBothNamesTheNewFile()
    {
        const QString name = QStringLiteral("both.txt");
        QVERIFY(writeFile(folder() + QLatin1Char('/') + name, OldBytes));
        QVERIFY(writeFile(folder() + QStringLiteral("/both(1).txt"), OldBytes));
        const QByteArray fresh(2000, 'r');

        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", fresh}});
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, name)) && row->isVisible());
        QStringList buttons;
        QString failure;
        QVERIFY2(answerQuestion(row->findChild<QPushButton*>(QStringLiteral("m_receFile")), QStringLiteral("保留两个"), &buttons, &failure),
                 qPrintable(failure));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QCOMPARE(labelText(row, "m_fileLabel"), QStringLiteral("both(2).txt"));
        QCOMPARE(readFile(folder() + QStringLiteral("/both(2).txt")), fresh);
        QCOMPARE(readFile(folder() + QLatin1Char('/') + name), OldBytes);
        chat->close();
        QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));

        // The chat closed: the offer comes as a notice.
        const QString id = control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", fresh}});
        const QString key = QStringLiteral("FileArrivedNotify-") + Lina + id;
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(key), 5000);
        QPointer<KQ_IM_WFileArrivedNotify> notice = qobject_cast<KQ_IM_WFileArrivedNotify*>(registry()->getWidget(key).data());
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(labelText(notice, "m_labelFileName"), name);
        buttons.clear();
        // The question, which names no file, leaves the notice's name of it in sight.
        QVERIFY(User::atRest(notice));
        const QWidget* named = notice->findChild<QWidget*>(QStringLiteral("m_labelFileName"));
        const QRect nameShown(named->mapToGlobal(QPoint()), named->size());
        QRect asked;
        QVERIFY2(answerQuestion(notice->findChild<QPushButton*>(QStringLiteral("m_buttonAccept")), QStringLiteral("保留两个"), &buttons, &failure,
                                &asked),
                 qPrintable(failure));
        QVERIFY(asked.isValid());
        QVERIFY2(!asked.intersects(nameShown), qPrintable(QStringLiteral("the question at %1,%2 %3x%4 covers the name at %5,%6")
                                                             .arg(asked.x()).arg(asked.y()).arg(asked.width()).arg(asked.height())
                                                             .arg(nameShown.x()).arg(nameShown.y())));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QCOMPARE(readFile(folder() + QStringLiteral("/both(3).txt")), fresh);
        QCOMPARE(labelText(notice, "m_labelFileName"), QStringLiteral("both(3).txt"));
        QCOMPARE(readFile(folder() + QLatin1Char('/') + name), OldBytes);
        notice->close();
    }
};

KQ_TEST_MAIN(TestAppReceiveOver)
#include "tst_kq_app_receiveover_xcb.moc"
