/*
 * Drives the dial pad with simulated clicks, key strokes and pastes, and checks the number field,
 * the signals and the pad's visibility. init() builds and shows a new pad before each test
 * function and data row, and cleanup() destroys it, so no number or held key carries over. The
 * controls are found by object name, which ties the tests to the names set in the pad. Several
 * tests measure real time, with a few milliseconds of slack on the lower limits.
 */
#include "kq_mainframe_wdialwidget.h"
#include "kq_testenv.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The dial pad through its own keys and keyboard: held keys, the validator and the call keys.
class TestDialWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KQ_Mainframe_WDialWidget> m_pad;
    QLineEdit* field() { return m_pad->findChild<QLineEdit*>(QStringLiteral("m_NumEdit")); }
    // Gives null for an unknown name; init() checks the field only, not the keys.
    QPushButton* key(const char* name) { return m_pad->findChild<QPushButton*>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        m_pad = std::make_unique<KQ_Mainframe_WDialWidget>();
        m_pad->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pad.get()));
        QVERIFY(field());
    }
    void cleanup() { m_pad.reset(); }

    // Each number is what the field holds after "12" and one click: the digit 7 makes it "127",
    // while the call and close keys leave "12".
    void keysSendTheirCommandWithTheNumber_data()
    {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("number");
        QTest::newRow("digit 7") << "ButtonData7" << 7 << "127";
        QTest::newRow("asterisk") << "m_asteriskButton" << 13 << "12*";
        QTest::newRow("pound") << "m_poundButton" << 14 << "12#";
        QTest::newRow("call") << "m_callButton" << 10 << "12";
        QTest::newRow("close") << "m_exitButton" << 16 << "12";
    }
    void keysSendTheirCommandWithTheNumber()
    {
        QFETCH(QString, keyName);
        QFETCH(int, command);
        QFETCH(QString, number);
        // Typed before the spies exist, so that they record the click alone.
        QTest::keyClicks(field(), QStringLiteral("12"));
        QSignalSpy clicked(m_pad.get(), &KQ_Mainframe_WDialWidget::sigDialButtonClicked);
        QSignalSpy edited(m_pad.get(), &KQ_Mainframe_WDialWidget::sigEditChange);
        QTest::mouseClick(key(keyName.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(field()->text(), number);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), command);
        // Three characters mean the key added one: "127" expects one edit signal, "12" expects
        // none.
        QCOMPARE(clicked.at(0).at(1).toString(), number);
        // What a key inserts reaches the search bar like typed text.
        QCOMPARE(edited.size(), number.size() > 2 ? 1 : 0);
        // The click must not keep the focus on the key, or further typing would miss the field.
        QVERIFY(field()->hasFocus());
    }

    void zeroHeldOneSecondGivesPlus()
    {
        QSignalSpy clicked(m_pad.get(), &KQ_Mainframe_WDialWidget::sigDialButtonClicked);
        QElapsedTimer held;
        QTest::mousePress(key("ButtonData0"), Qt::LeftButton);
        // Started after the press, so the measured time may fall slightly short of the pad's own
        // second; hence the limit of 995 ms below.
        held.start();
        QTRY_COMPARE_WITH_TIMEOUT(field()->text(), QStringLiteral("+"), 3000);
        QVERIFY2(held.elapsed() >= 995, qPrintable(QString::number(held.elapsed())));
        QTest::mouseRelease(key("ButtonData0"), Qt::LeftButton);
        // The release that ends a long hold must neither add a "0" after the plus nor send a
        // command.
        QCOMPARE(field()->text(), QStringLiteral("+"));
        QCOMPARE(clicked.size(), 0);
    }

    void zeroShortPressGivesZero()
    {
        QTest::keyClicks(field(), QStringLiteral("5"));
        QTest::mouseClick(key("ButtonData0"), Qt::LeftButton);
        QCOMPARE(field()->text(), QStringLiteral("50"));
        // Gives a late second change, such as another character from the same click, time to show
        // up.
        QTest::qWait(50);
        QCOMPARE(field()->text(), QStringLiteral("50"));
    }

    void backspaceRepeatsAfter300ThenEvery100()
    {
        QTest::keyClicks(field(), QStringLiteral("123456789"));
        // Looked up by type alone: this takes the first QTimer that is a direct child of the pad,
        // so another one added there could be picked up in its place.
        auto* repeat = m_pad->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(repeat);
        QList<qint64> deletions;
        QList<int> intervals;
        QElapsedTimer held;
        // Runs inside each text change, so the interval noted is the one in force at that very
        // deletion.
        connect(field(), &QLineEdit::textChanged, this, [&] {
            deletions.append(held.elapsed());
            intervals.append(repeat->interval());
        });
        // Started before the press because the first deletion happens during it and already reads
        // the elapsed time.
        held.start();
        QTest::mousePress(key("m_backspaceButton"), Qt::LeftButton);
        // One at once, the next after 300 ms, then every 100 ms.
        QCOMPARE(field()->text(), QStringLiteral("12345678"));
        // Four deletions span at least 300 + 100 + 100 = 500 ms, far below the time allowed.
        QTRY_VERIFY_WITH_TIMEOUT(deletions.size() >= 4, 3000);
        QTest::mouseRelease(key("m_backspaceButton"), Qt::LeftButton);
        const QString left = field()->text();
        // Only lower limits are checked, as a busy machine can delay a timer; the noted intervals
        // below tell 300 from 100 exactly.
        QVERIFY2(deletions.at(1) - deletions.at(0) >= 295, qPrintable(QString::number(deletions.at(1) - deletions.at(0))));
        for (int i = 2; i < 4; ++i)
            QVERIFY2(deletions.at(i) - deletions.at(i - 1) >= 95, qPrintable(QString::number(deletions.at(i) - deletions.at(i - 1))));
        // The timer that fired each repeat: 300 ms for the first, 100 ms after it.
        QCOMPARE(intervals.mid(1, 3), (QList<int>{300, 100, 100}));
        // Released: no more deletions.
        QVERIFY(!repeat->isActive());
        // Longer than two repeats of 100 ms, so a repeat still running would have shortened the
        // text.
        QTest::qWait(250);
        QCOMPARE(field()->text(), left);
    }

    void fieldTakesOnlyDialCharactersUpTo128()
    {
        // The letters and the trailing blank are dropped one by one as they are typed, unlike in a
        // paste, where one letter refuses the whole text.
        QTest::keyClicks(field(), QStringLiteral("a1b+c*#x9 "));
        QCOMPARE(field()->text(), QStringLiteral("1+*#9"));
        field()->clear();
        QTest::keyClicks(field(), QString(128, QLatin1Char('7')));
        QCOMPARE(field()->text().size(), 128);
        // The field is full, and both ways in are tried: a typed 8 and the pad's own slot with 3.
        // Neither may lengthen the text or replace any of it.
        QTest::keyClick(field(), Qt::Key_8);
        m_pad->slotDialButtonClicked(3);
        QCOMPARE(field()->text(), QString(128, QLatin1Char('7')));
    }

    // A number pasted as it is written goes in without its separators; a paste with anything else
    // in it (a word, a second number after a comma) is refused whole, so that no digits are
    // joined across words into another number. The keypad Enter then calls what the field shows.
    void pastedNumberKeepsItsDialCharacters_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("dashes") << QStringLiteral("017-2900000") << QStringLiteral("0172900000");
        QTest::newRow("spaces and dashes") << QStringLiteral("+375 29 100-00-02") << QStringLiteral("+375291000002");
        QTest::newRow("brackets, dots, slash") << QStringLiteral("8 (017) 290.00/00") << QStringLiteral("80172900000");
        QTest::newRow("no-break space, en dash") << QStringLiteral("017 290–00–00") << QStringLiteral("0172900000");
        QTest::newRow("line break") << QStringLiteral("+375 29\n1000002") << QStringLiteral("+375291000002");
        // As a phone or a web page copies a number among right-to-left text.
        QTest::newRow("direction embedding") << QStringLiteral("\u202A+375 29 100-00-02\u202C") << QStringLiteral("+375291000002");
        QTest::newRow("left-to-right marks") << QStringLiteral("\u200E017-2900000\u200E") << QStringLiteral("0172900000");
        // Dropping the direction mark does not rescue this paste: the word still refuses it. An
        // empty second column stands for a refused paste.
        QTest::newRow("override and a word") << QStringLiteral("\u202E017-2900000 ext") << QString();
        QTest::newRow("extension word") << QStringLiteral("017-2900000 ext. 12") << QString();
        QTest::newRow("extension letter") << QStringLiteral("017-2900000x12") << QString();
        QTest::newRow("word before") << QStringLiteral("Tel 017-2900000") << QString();
        QTest::newRow("two numbers") << QStringLiteral("017-2900000, 017-2900001") << QString();
        QTest::newRow("letters among dial characters") << QStringLiteral("abc 12-34*#+x") << QString();
        QTest::newRow("Chinese label") << QStringLiteral("前台：017-2900000") << QString();
        QTest::newRow("nothing dialable") << QStringLiteral("张伟") << QString();
    }

    void pastedNumberKeepsItsDialCharacters()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QSignalSpy edited(m_pad.get(), SIGNAL(sigEditChange(QString)));
        QSignalSpy clicked(m_pad.get(), &KQ_Mainframe_WDialWidget::sigDialButtonClicked);
        // Puts the cursor behind existing text, and also gives the edit spy an entry, so that
        // last() below has something to read when the paste is refused.
        QTest::keyClicks(field(), QStringLiteral("9"));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
        // With "017-2900000" the field becomes "90172900000" and the cursor stands at 1 + 10 = 11;
        // a refused paste leaves "9" and the cursor at 1.
        QCOMPARE(field()->text(), QStringLiteral("9") + kept);
        QCOMPARE(field()->cursorPosition(), 1 + kept.size());
        QCOMPARE(edited.last().first().toString(), field()->text());
        // Typed after the paste, a digit goes where the cursor stands.
        field()->setCursorPosition(1);
        // Lands between the 9 and the pasted digits, giving "950172900000" for the same row.
        QTest::keyClick(field(), Qt::Key_5);
        QCOMPARE(field()->text(), QStringLiteral("95") + kept);
        QTest::keyClick(field(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("95") + kept);
    }

    // Qt reports the main Return key and the keypad's Enter as different keys. Only the latter
    // sends command 10, the same as the call button, and hides the pad; Return leaves it open.
    void keypadEnterCallsAndReturnDoesNot()
    {
        QTest::keyClicks(field(), QStringLiteral("8800"));
        QSignalSpy clicked(m_pad.get(), &KQ_Mainframe_WDialWidget::sigDialButtonClicked);
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(m_pad->isVisible());
        QTest::keyClick(field(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 10);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("8800"));
        QVERIFY(!m_pad->isVisible());
    }

    void clearSetAndCallingState()
    {
        QTest::keyClicks(field(), QStringLiteral("12"));
        QString shown = QStringLiteral("+3759");
        // The text given replaces the "12" already in the field; it is not appended.
        m_pad->slotSearchChange(shown);
        QCOMPARE(field()->text(), shown);
        m_pad->slotClearNum();
        QCOMPARE(field()->text(), QString());
        // 1 disables the call key and 0 enables it again; the field plays no part, being empty by
        // now.
        m_pad->slotCalling(1);
        QVERIFY(!key("m_callButton")->isEnabled());
        m_pad->slotCalling(0);
        QVERIFY(key("m_callButton")->isEnabled());
    }
};

KQ_TEST_MAIN(TestDialWidget)
#include "tst_dialwidget.moc"
