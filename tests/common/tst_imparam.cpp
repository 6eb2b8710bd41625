// The chat request record: its defaults ask for an IM window of a one-to-one chat with no call,
// and the record reaches a slot through the connections made by name, where the signatures are
// compared as text.

#include "immultiparam.h"
#include "imparam.h"
#include "kq_testenv.h"

#include <QObject>
#include <QSharedPointer>

class ChatRequests : public QObject
{
    Q_OBJECT
public:
    QSharedPointer<IMParam> received;
    IMMultiParamSP receivedMembers;

signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigShowIM(QSharedPointer<IMParam> param, IMMultiParamSP members);

public slots:
    void slotShowIM(QSharedPointer<IMParam> param) { received = param; }
    void slotShowIM(QSharedPointer<IMParam> param, IMMultiParamSP members)
    {
        received = param;
        receivedMembers = members;
    }
};

class TestImParam : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAskForAnImWindowWithoutACall()
    {
        const IMParam param;
        QCOMPARE(param.chatKind, int(EN_CHAT_KIND_SINGLE));
        QCOMPARE(param.windowMode, int(EN_WINDOW_MODE_IM));
        QCOMPARE(param.mediaRequest, int(EN_MEDIA_MODE_NONE));
        QCOMPARE(param.callOrigin, int(EN_CALL_ORIGIN_NONE));
        QVERIFY(param.id.isEmpty() && param.number.isEmpty() && param.displayNumber.isEmpty());
        QCOMPARE(param.callId, ZELQ_ULONG(4294967295u));
        QVERIFY(!param.openSendFile && !param.attachCall && !param.showStrangerTip && !param.fromDialPad);
    }

    void theRecordTravelsByNameUnchanged()
    {
        ChatRequests producer;
        ChatRequests controller;
        QVERIFY(QObject::connect(&producer, SIGNAL(sigShowIM(QSharedPointer<IMParam>)), &controller,
                                 SLOT(slotShowIM(QSharedPointer<IMParam>))));
        QVERIFY(QObject::connect(&producer, SIGNAL(sigShowIM(QSharedPointer<IMParam>, IMMultiParamSP)), &controller,
                                 SLOT(slotShowIM(QSharedPointer<IMParam>, IMMultiParamSP))));

        // Raised by name, as the rows and cards do: the receiver holds the producer's record.
        QSharedPointer<IMParam> param(new IMParam);
        param->number = QStringLiteral("+375291000002");
        param->mediaRequest = EN_MEDIA_MODE_AUDIO;
        param->fromDialPad = true;
        QVERIFY(QMetaObject::invokeMethod(&producer, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param)));
        QCOMPARE(controller.received, param);
        QCOMPARE(controller.received->number, QStringLiteral("+375291000002"));

        // A new multi-party chat carries its members beside the record.
        QSharedPointer<IMParam> multi(new IMParam);
        multi->chatKind = EN_CHAT_KIND_MULTI;
        IMMultiParamSP members(new IMMultiParam{QStringLiteral("Weekly"), {QStringLiteral("a"), QStringLiteral("b")}});
        emit producer.sigShowIM(multi, members);
        QCOMPARE(controller.received, multi);
        QCOMPARE(controller.receivedMembers->members, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

KQ_TEST_MAIN(TestImParam)

#include "tst_imparam.moc"
