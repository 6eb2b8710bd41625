#pragma once

#include "kq_common_listmodel.h"
#include "kq_model_etpcontactdata.h"
#include "xs_meeting.h"

#include <QList>
#include <QString>

class KQ_Model_MeetingMemberItemData;

// The participant list of a conference dialog. Filled from an existing conference's
// participants, from participant records or from directory picks, unique by number, in the order
// of adding; one participant can be marked as the chair; read back as participant records.
class KQ_Model_MeetingMemberModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    explicit KQ_Model_MeetingMemberModel(QObject* parent = nullptr);
    ~KQ_Model_MeetingMemberModel() override;

    // Keeps the id, fetches the conference and asks it for its details; its participants are
    // added when the answer comes (slotDispayResult). Without service, manager or conference
    // only the id is kept.
    void setConference(const QString& confId);
    // Appends the participant unless its number is listed already.
    void addMember(const XS_MeetingManagePartInfo& info);
    void addMembers(const QList<XS_MeetingManagePartInfo>& infos);
    // A participant made from a directory entry, reached at pickedNumber; an entry without one
    // adds nothing.
    void addContactMember(const KQ_Model_EtpContactData& entry);
    void addContactMembers(const QList<KQ_Model_EtpContactData>& entries);
    // The number an entry was picked with: its chosen primary, mobile or company number (in that
    // order), else, for an entry ticked in the picker's chosen table, the number shown beside the
    // tick (the contact's own number when the picker showed none); empty for an unticked entry.
    static QString pickedNumber(const KQ_Model_EtpContactData& entry);
    // The first row whose account is the text; -1 when none.
    int rowOfAccount(const QString& account) const;
    void removeMemberByAccount(const QString& account);
    // The row of that account becomes the chair, every other row not.
    void changeAdmin(const QString& account);
    // Appends every row's record, in row order.
    void partInfos(QList<XS_MeetingManagePartInfo>& out);

public slots:
    void slotDispayResult(XS_MeetingOperateRst rst);

private:
    QSharedPointer<KQ_Model_MeetingMemberItemData> memberAt(int row) const;

    QString m_confId;
    XS_MeetingScheduledConfSP m_conference;
};
