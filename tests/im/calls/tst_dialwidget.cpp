// The in-call dial pad: the tone each key sends, what the number field shows and takes.
#include "kq_im_wdialwidget.h"
#include "kq_testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

// Drives the dial pad with simulated mouse input and checks its two outputs, the text of the
// number field and the tone signal. Every test builds its own pad on the stack, so no typed text
// carries over. The key tests show the pad, find keys by object name, click or hold them and
// compare number() with what a signal spy recorded; the validator test questions the field's
// validator directly, once per data row.
class TstDialWidget : public QObject
{
    Q_OBJECT

private slots:
    // 1 to 9, * and # send 1 to 9, 10 and 11 and append their character.
    void keys()
    {
        KQ_IM_WDialWidget pad;
        pad.show();
        QSignalSpy tones(&pad, &KQ_IM_WDialWidget::sigDialButtonClicked);
        QString typed;
        QList<int> sent;
        const QList<QPair<QString, QString>> keys{{"ButtonData1", "1"}, {"ButtonData2", "2"}, {"ButtonData3", "3"}, {"ButtonData4", "4"},
                                                  {"ButtonData5", "5"}, {"ButtonData6", "6"}, {"ButtonData7", "7"}, {"ButtonData8", "8"},
                                                  {"ButtonData9", "9"}, {"m_asteriskButton", "*"}, {"m_poundButton", "#"}};
        for (const auto& [name, character] : keys) {
            auto* key = pad.findChild<QPushButton*>(name);
            QVERIFY2(key, qPrintable(name));
            QTest::mouseClick(key, Qt::LeftButton);
            typed += character;
            sent << key->property("value").toInt();
        }
        QCOMPARE(pad.number(), typed);
        QCOMPARE(sent, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        // The sizes must match before the loop below indexes the spy by i; a missing tone fails
        // here.
        QCOMPARE(tones.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(tones.at(i).at(0).toInt(), sent.at(i));
        pad.clearNumber();
        QVERIFY(pad.number().isEmpty());
    }

    // A short press of 0 sends 0; held for a second it types "+" once and sends nothing.
    void zeroKey()
    {
        KQ_IM_WDialWidget pad;
        pad.show();
        QSignalSpy tones(&pad, &KQ_IM_WDialWidget::sigDialButtonClicked);
        auto* zero = pad.findChild<QPushButton*>(QStringLiteral("ButtonData0"));
        QTest::mouseClick(zero, Qt::LeftButton);
        QCOMPARE(pad.number(), QStringLiteral("0"));
        QCOMPARE(tones.size(), 1);
        QCOMPARE(tones.first().at(0).toInt(), 0);

        QTest::mousePress(zero, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(pad.number(), QStringLiteral("0+"), 3000);
        // The key is still down here. Waiting 1.2 s more, longer than the hold time, would let a
        // repeating key show up as "0++".
        QTest::qWait(1200);
        QTest::mouseRelease(zero, Qt::LeftButton);
        QCOMPARE(pad.number(), QStringLiteral("0+"));
        QCOMPARE(tones.size(), 1);
    }

    // The field takes digits, "#", "*" and "+" only.
    void validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("tones") << QStringLiteral("0123456789#*+") << true;
        QTest::newRow("letter") << QStringLiteral("12a") << false;
        QTest::newRow("space") << QStringLiteral("1 2") << false;
        QTest::newRow("dash") << QStringLiteral("1-2") << false;
    }

    void validator()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        KQ_IM_WDialWidget pad;
        const QValidator* v = pad.numberEdit()->validator();
        QVERIFY(v);
        int pos = 0;
        // Only Acceptable counts as taken, so a validator answering Intermediate for "12a" would
        // still match the row's false.
        QCOMPARE(v->validate(text, pos) == QValidator::Acceptable, taken);
    }
};

KQ_QTEST_MAIN(TstDialWidget)
#include "tst_dialwidget.moc"
