// The per-chat control state: how a chat window's children find it, and the chat id it names.

#include "imparam.h"
#include "kq_im_controlstate.h"
#include "kq_im_controlstateholder.h"
#include "kq_testenv.h"

#include <QWidget>

// A window of the class name the lookup asks for, as the chat module's window is.
class KQ_IM_WIMWidget : public QWidget, public KQ_IM_ControlStateHolder
{
    Q_OBJECT
public:
    QSharedPointer<KQ_IM_ControlState> state{new KQ_IM_ControlState};
    QSharedPointer<KQ_IM_ControlState> getControlState() const override { return state; }
};

// Derives from the window: it is a chat window too.
class MergedChatWindow : public KQ_IM_WIMWidget
{
    Q_OBJECT
};

// Offers a state under another class name: not a chat window.
class OtherHolder : public QWidget, public KQ_IM_ControlStateHolder
{
    Q_OBJECT
public:
    QSharedPointer<KQ_IM_ControlState> state{new KQ_IM_ControlState};
    QSharedPointer<KQ_IM_ControlState> getControlState() const override { return state; }
};

class TestControlState : public QObject
{
    Q_OBJECT

private slots:
    void lookup()
    {
        KQ_IM_WIMWidget window;
        MergedChatWindow derived;
        OtherHolder other;
        QWidget plain;
        QCOMPARE(getChatControlState(&window), window.state);
        QCOMPARE(getChatControlState(&derived), derived.state);
        QVERIFY(!getChatControlState(&other));
        QVERIFY(!getChatControlState(&plain));
        QVERIFY(!getChatControlState(nullptr));
    }

    void fresh()
    {
        const KQ_IM_ControlState state;
        QCOMPARE(state.callId, ZELQ_INVALID_ID);
        QCOMPARE(state.secondCallId, ZELQ_INVALID_ID);
        QCOMPARE(state.windowMode, 0);
        QVERIFY(!state.merged && !state.smsPanelShown && !state.strangerTipShown);
    }

    void groupChatId_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one-to-one") << int(EN_CHAT_KIND_SINGLE) << QString();
        QTest::newRow("multi-party") << int(EN_CHAT_KIND_MULTI) << QStringLiteral("c1");
        QTest::newRow("fixed group") << int(EN_CHAT_KIND_GROUP) << QStringLiteral("c1");
        QTest::newRow("other") << 7 << QString();
    }

    void groupChatId()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        KQ_IM_ControlState state;
        state.chatKind = kind;
        state.id = QStringLiteral("c1");
        QCOMPARE(state.groupChatId(), expected);
    }
};

KQ_TEST_MAIN(TestControlState)
#include "tst_controlstate.moc"
