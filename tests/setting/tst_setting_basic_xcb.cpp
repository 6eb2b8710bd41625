// The general page's hot key under X, where a combination really registers: a typed combination
// is registered and written, and "恢复默认" registers and writes "Ctrl+Shift+X".

#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_getinputkey.h"
#include "kq_setting_globalhotkey.h"
#include "kq_setting_wbasic.h"
#include "kq_testenv.h"

#include <QPushButton>

class TestBasicXcb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::Base).isEmpty());
        // There is no sign-in here; naming the model's current user is enough for the hot key to
        // be stored and read back.
        KQ_Model_UISetting::getInstance()->setCurrentUser(QStringLiteral("+375291000001"));
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    void registeredKeysAreWritten()
    {
        const QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        model->slotsetHotKey(QStringLiteral("Ctrl+Shift+Q"));
        // Kept for the whole test because it holds the hot key actually registered. Comparing it
        // next to the model separates a key that was merely written from one that is in effect.
        const QSharedPointer<KQ_Setting> controller = KQ_Setting::getInstance();
        KQ_Setting_WBasic page;
        auto* edit = page.findChild<KQ_Setting_getInputKey*>(QStringLiteral("m_hotkeyEdit"));
        edit->setText(QStringLiteral("Ctrl+Alt+K"));
        emit edit->editingFinished();
        QCOMPARE(model->getHotKey(), QStringLiteral("Ctrl+Alt+K"));
        // key() gives the key without its modifiers, so "Ctrl+Alt+K" compares as Qt::Key_K.
        QCOMPARE(controller->hotKey()->key(), int(Qt::Key_K));

        // A single key is refused before any registration.
        edit->setText(QStringLiteral("K"));
        emit edit->editingFinished();
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+Alt+K"));
        // The refused input must leave the earlier registration in place, not just restore the
        // text.
        QCOMPARE(controller->hotKey()->key(), int(Qt::Key_K));

        page.findChild<QPushButton*>(QStringLiteral("m_restoreToDefault"))->click();
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+Shift+X"));
        QCOMPARE(model->getHotKey(), QStringLiteral("Ctrl+Shift+X"));
        // The default replaces the registered K, so field, model and registration end on the same
        // combination.
        QCOMPARE(controller->hotKey()->key(), int(Qt::Key_X));
    }
};

KQ_TEST_MAIN(TestBasicXcb)

#include "tst_setting_basic_xcb.moc"
