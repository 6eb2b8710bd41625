// The global hot key: a combination's text becomes the Windows pair the platform registers
// (Ctrl+Shift+X is 88 with 6, Meta dropped, a key without a mapping refused), a new
// combination releases the held one first, and the platform's report of the registered pair
// reaches the settings controller's relay. The capture field turns key presses into the text of
// a combination and keeps typed characters out.

#include "kq_platform_hotkey.h"
#include "kq_setting.h"
#include "kq_setting_getinputkey.h"
#include "kq_setting_globalhotkey.h"
#include "kq_testenv.h"

#include <QSignalSpy>

namespace {

// Records the platform calls and grants every registration not refused.
class FakeHotKey : public KQ_Platform_HotKey
{
public:
    // One line per platform call, in call order, so a single comparison checks the pairs, their
    // number and their sequence.
    QStringList calls;
    // Affects registration only: a refused attempt is still logged, and releases go on succeeding.
    bool refuse = false;

    bool registerHotKey(int vk, int mods) override
    {
        calls << QStringLiteral("register %1 %2").arg(vk).arg(mods);
        return !refuse;
    }
    bool unregisterHotKey(int vk, int mods) override
    {
        calls << QStringLiteral("unregister %1 %2").arg(vk).arg(mods);
        return true;
    }
    // Emits the id built from the pair without looking at what was registered, so a test can also
    // report a pair that nobody holds.
    void press(int vk, int mods) { emit sigHotKey(hotKeyId(vk, mods)); }
};

} // namespace

// All the tests share one fake platform, so its log and its refusal flag must be put back before
// each of them.
class TestHotKey : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Must come before the test body, because the objects built there register through this
        // instance, some already in their constructor.
        KQ_Platform_HotKey::setInstance(&m_platform);
        m_platform.calls.clear();
        m_platform.refuse = false;
    }

    void cleanup()
    {
        // The fake is a member of this object, so the pointer is withdrawn rather than left set
        // beyond a test.
        KQ_Platform_HotKey::setInstance(nullptr);
    }

    void combinationBecomesTheWindowsPair_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("registered");
        // Modifiers add up as Windows bits: Alt 1, Ctrl 2, Shift 4. Ctrl+Shift is 2 + 4 = 6, and X
        // has its letter code, 88.
        QTest::newRow("default") << "Ctrl+Shift+X" << QStringList{"register 88 6"} << true;
        QTest::newRow("three modifiers and F1") << "Alt+Ctrl+Shift+F1" << QStringList{"register 112 7"} << true;
        // Only Ctrl's 2 remains, and the call still counts as a success: dropping Meta is not a
        // refusal.
        QTest::newRow("Meta dropped") << "Meta+Ctrl+A" << QStringList{"register 65 2"} << true;
        QTest::newRow("digit") << "Alt+5" << QStringList{"register 53 1"} << true;
        QTest::newRow("page down") << "Ctrl+PgDown" << QStringList{"register 34 2"} << true;
        QTest::newRow("capture punctuation") << "Ctrl+[" << QStringList{"register 219 2"} << true;
        // A key without a code would register a combination nobody can press.
        QTest::newRow("no mapping") << "Ctrl+F13" << QStringList() << false;
        // Like the unmapped key, an empty text returns false before the platform is asked, hence
        // the empty call list.
        QTest::newRow("empty") << "" << QStringList() << false;
    }

    void combinationBecomesTheWindowsPair()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        QFETCH(bool, registered);
        KQ_Setting_GlobalHotKey hotKey;
        QCOMPARE(hotKey.setKeySequence(QKeySequence(text)), registered);
        // The hot key object is still alive here, so whatever its destructor asks of the platform
        // cannot appear in this comparison.
        QCOMPARE(m_platform.calls, calls);
    }

    void newCombinationReleasesTheHeldOne()
    {
        KQ_Setting_GlobalHotKey hotKey;
        QVERIFY(hotKey.setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+X"))));
        // Setting the same combination again is not skipped: the held pair is released and
        // registered anew, which gives the second and third entries of the expected log.
        QVERIFY(hotKey.setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+X"))));
        QVERIFY(hotKey.setKeySequence(QKeySequence(QStringLiteral("Alt+F2"))));
        QCOMPARE(m_platform.calls, (QStringList{"register 88 6", "unregister 88 6", "register 88 6", "unregister 88 6",
                                                "register 113 1"}));
        QVERIFY(hotKey.clearKeySequence());
        QCOMPARE(hotKey.key(), 0);
        // The table is read through the class, not the object, so a pair left in it would outlive
        // this hot key. Alt+F2 is 113 with 1.
        QVERIFY(!KQ_Setting_GlobalHotKey::shortcuts().contains(qMakePair(113u, 1u)));
    }

    void refusedRegistrationFails()
    {
        m_platform.refuse = true;
        KQ_Setting_GlobalHotKey hotKey;
        QVERIFY(!hotKey.setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+X"))));
    }

    void registeredPairReachesTheController()
    {
        // Built directly instead of through getInstance(), so that its constructor runs now and
        // registers with the fake that init() installed.
        const QSharedPointer<KQ_Setting> setting(new KQ_Setting);
        QSignalSpy relayed(setting.data(), &KQ_Setting::sigAbstractMessage);
        // The stored key (the default here) was registered at construction.
        QCOMPARE(m_platform.calls, QStringList{"register 88 6"});
        m_platform.press(88, 6);
        // Checked without running the event loop: the relay has to happen during the emit itself.
        QCOMPARE(relayed.count(), 1);
        // A pair nobody registered is ignored.
        m_platform.press(65, 2);
        QCOMPARE(relayed.count(), 1);

        // Replaces the default pair. The old 88 with 6 must then be ignored, leaving the count at
        // 1, and 112 with 7 (1 + 2 + 4) raises it to 2.
        QVERIFY(setting->registerHotKey(QStringLiteral("Alt+Ctrl+Shift+F1")));
        m_platform.press(88, 6);
        QCOMPARE(relayed.count(), 1);
        m_platform.press(112, 7);
        QCOMPARE(relayed.count(), 2);

        m_platform.refuse = true;
        QVERIFY(!setting->registerHotKey(QStringLiteral("Ctrl+Q")));
    }

    void captureShowsTheCombination_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "Ctrl+X";
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << "Ctrl";
        // The expected text "before" is what the field is filled with ahead of the key press, so
        // it stands for a key that is ignored.
        QTest::newRow("X alone changes nothing") << int(Qt::Key_X) << 0 << "before";
        QTest::newRow("Meta+X changes nothing") << int(Qt::Key_X) << int(Qt::MetaModifier) << "before";
        QTest::newRow("Ctrl+Tab empties") << int(Qt::Key_Tab) << ctrl << "";
        QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << 0 << "";
        QTest::newRow("Ctrl+Backspace empties") << int(Qt::Key_Backspace) << ctrl << "";
        // The order of the modifiers depends on the set: all three give Alt+Ctrl+Shift, while Ctrl
        // and Alt without Shift give Ctrl+Alt, as a row below shows.
        QTest::newRow("three modifiers") << int(Qt::Key_W) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
                                         << "Alt+Ctrl+Shift+W";
        QTest::newRow("Alt+Shift+F5") << int(Qt::Key_F5) << int(Qt::AltModifier | Qt::ShiftModifier) << "Alt+Shift+F5";
        QTest::newRow("Ctrl+Alt+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier | Qt::AltModifier) << "Ctrl+Alt+PageUp";
        QTest::newRow("Ctrl+backslash") << int(Qt::Key_Backslash) << ctrl << "Ctrl+\\";
        QTest::newRow("Shift and an unlisted key") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "Shift";
    }

    void captureShowsTheCombination()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        KQ_Setting_getInputKey edit;
        // A starting text separates a key that leaves the field alone from one that empties it;
        // with an empty field both would look the same.
        edit.setText(QStringLiteral("before"));
        // Sends the press and the release, so the expected text must also survive letting go: Ctrl
        // alone still reads "Ctrl" afterwards.
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit.text(), expected);
    }

    void typedTextNeverEntersTheCapture()
    {
        KQ_Setting_getInputKey edit;
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QCOMPARE(edit.text(), QString());
    }

private:
    FakeHotKey m_platform;
};

KQ_TEST_MAIN(TestHotKey)

#include "tst_setting_hotkey.moc"
