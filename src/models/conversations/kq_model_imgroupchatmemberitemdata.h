#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

#include <QString>

// A member row of a multi-party or fixed-group chat (item type 28): holds the chat's member
// object, forwards every question and action to it and republishes its conference signals.
class KQ_Model_ImGroupChatMemberItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImGroupChatMemberItemData(QObject* parent = nullptr);
    ~KQ_Model_ImGroupChatMemberItemData() override;

    // Holds the member object and relays its signals as the row's own.
    virtual void setParticipant(XS_ImChatMemberSP member);
    // Without a member: "", -1, 0, 0, nothing, nothing, nothing, 0.
    virtual QString account() const;
    // 2 marks the chat's administrator.
    virtual int memberRole() const;
    virtual int isChairman() const;
    // Non-zero while the member is muted.
    virtual int subState() const;
    virtual void recall();
    virtual void mute();
    virtual void unmute();
    virtual int canRecall() const;

    // The member's call state; -1 without a member.
    int callId() const;
    void setCallId(int callId);
    // 0 to 3 from the member's two state flags; 4 without a member.
    int partStatus() const;
    // Non-zero while the member speaks.
    int muteState() const;
    // The service number of the member's contact record; empty without a member or contact service.
    QString adminNumber() const;

signals:
    void sigPartStateChanged(QString account, ZELQ_INT state);
    void sigPartInviteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartSpeaking(ZELQ_BOOL speaking);
    void sigStatusChanged(ZELQ_INT status);

private:
    XS_ImChatMemberSP m_member;
};
