// The operator (RCS) edition: the multi-party row's menu offers no calls, video or data sharing,
// and the stranger row calls in a chat window.
#include "kq_model_uisetting.h"
#include "kq_recent_itemstrangerwidget.h"
#include "kq_recent_menumultichat.h"
#include "kq_recentworld.h"
#include "kq_testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestRecentRcs : public QObject
{
    Q_OBJECT

private slots:
    void multiPartyMenuWithoutCalls()
    {
        // The customisation file of the edition, read when the settings model is first made.
        QTemporaryDir appDir;
        QVERIFY(QDir().mkpath(appDir.filePath(QStringLiteral("AppConfig"))));
        QFile custom(appDir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
        QVERIFY(custom.open(QIODevice::WriteOnly));
        custom.write("[RCS]\nrcsVersion=true\n");
        custom.close();
        qputenv("KQ_APP_DIR", QFile::encodeName(appDir.path()));
        QVERIFY(KQ_Model_UISetting::getInstance()->isRcsVersion());

        KQ_Recent_MenuMultiChat menu;
        QStringList shown;
        for (const QAction* action : menu.actions())
            if (action->isVisible())
                shown.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(shown, (QStringList{QStringLiteral("m_sendMsg"), QStringLiteral("m_sendEmail"), QStringLiteral("-"), QStringLiteral("m_remove"),
                                     QStringLiteral("-"), QStringLiteral("m_historyManager"), QStringLiteral("-"), QStringLiteral("m_exit")}));

        KqRecentWorld::ImSpy im;
        KQ_Recent_ItemStrangerWidget stranger{QModelIndex()};
        stranger.slotTelCall();
        QCOMPARE(im.params.size(), 1);
        QCOMPARE((QList<int>{im.params.first().windowMode, im.params.first().mediaRequest}), (QList<int>{1, 1}));
    }
};

KQ_TEST_MAIN(TestRecentRcs)
#include "tst_recent_rcs.moc"
