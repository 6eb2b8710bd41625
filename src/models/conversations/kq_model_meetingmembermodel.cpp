/*
 * Builds a participant list from three sources that all end in addMember, which turns away numbers
 * already listed. setConference asks a conference for its details, and slotDispayResult adds the
 * participants when the answer arrives. Directory entries are first turned into records by
 * addContactMember. Rows are looked up by number, and partInfos reads the result back.
 */
#include "kq_model_meetingmembermodel.h"

#include "kq_common_abstractitemnode.h"
#include "kq_model_meetingmemberitemdata.h"
#include "xs_presence.h"

KQ_Model_MeetingMemberModel::KQ_Model_MeetingMemberModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
}

KQ_Model_MeetingMemberModel::~KQ_Model_MeetingMemberModel() = default;

QSharedPointer<KQ_Model_MeetingMemberItemData> KQ_Model_MeetingMemberModel::memberAt(int row) const
{
    // Out-of-range rows give null, so a caller need not check the row first.
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(m_rows.at(row)->itemData());
}

void KQ_Model_MeetingMemberModel::setConference(const QString& confId)
{
    m_confId = confId;
    // The answer of a conference asked for before is not this list's any more.
    if (m_conference)
        disconnect(m_conference.data(), nullptr, this, nullptr);
    // Cleared before the lookup, so that the early returns below leave no earlier conference
    // behind. Rows already listed stay.
    m_conference.reset();
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP manager = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    if (!manager)
        return;
    manager->getConf(m_conference, confId);
    if (!m_conference)
        return;
    // Connected before the request goes out, so that an answer that comes at once is not missed.
    connect(m_conference.data(), &XS_MeetingScheduledConf::sigDispayResult, this, &KQ_Model_MeetingMemberModel::slotDispayResult);
    m_conference->display(0);
}

void KQ_Model_MeetingMemberModel::slotDispayResult(XS_MeetingOperateRst rst)
{
    // A failed answer adds nothing. A repeated good answer adds just the participants whose
    // numbers are not listed yet.
    if (rst.result != 0 || !m_conference)
        return;
    QVector<XS_MeetingManagePartInfo> participants;
    m_conference->getParticipants(participants);
    for (const XS_MeetingManagePartInfo& p : std::as_const(participants))
        addMember(p);
}

void KQ_Model_MeetingMemberModel::addMember(const XS_MeetingManagePartInfo& info)
{
    // The first record of a number wins; a later one does not update its name or role.
    if (rowOfAccount(info.number) >= 0)
        return;
    auto item = QSharedPointer<KQ_Model_MeetingMemberItemData>::create();
    item->setPartInfo(info);
    // The row number is taken before appending, as the new row's index equals the old size: with 3
    // rows it is row 3.
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    appendItemData(item);
    endInsertRows();
}

void KQ_Model_MeetingMemberModel::addMembers(const QList<XS_MeetingManagePartInfo>& infos)
{
    for (const XS_MeetingManagePartInfo& info : infos)
        addMember(info);
}

void KQ_Model_MeetingMemberModel::addContactMember(const KQ_Model_EtpContactData& entry)
{
    const XS_ContactData& contact = entry.contactData;
    XS_MeetingManagePartInfo info;
    info.serviceNumber = contact.serviceNumber;
    info.name = contact.name;
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        XS_PresContactPresenceSP person;
        presence->getPresence(person, contact.number);
        // Without a presence record or a remark name, the contact's own name stays.
        if (person) {
            const QString remark = person->getData().remarkName;
            if (!remark.isEmpty())
                info.name = remark;
        }
    }
    info.email = contact.email;
    info.number = pickedNumber(entry);
    // The number is the key of a row, so an entry without one cannot be listed.
    if (info.number.isEmpty())
        return;
    // Directory picks never arrive as chair; changeAdmin marks one later.
    info.role = 0;
    addMember(info);
}

QString KQ_Model_MeetingMemberModel::pickedNumber(const KQ_Model_EtpContactData& entry)
{
    const XS_ContactData& contact = entry.contactData;
    // A chosen number is returned even when it is empty, with no fallback to the next one. With
    // primaryChosen set and an empty number, the result is empty although mobileNumber may be
    // filled.
    if (entry.primaryChosen)
        return contact.number;
    if (entry.mobileChosen)
        return contact.mobileNumber;
    if (entry.companyChosen)
        return contact.companyNumber;
    // A person taken from the directory is ticked with the number the picker chose for them.
    if (!entry.checked)
        return QString();
    // The first filled number wins: with no chosenNumber and no own number, a mobile number is
    // taken before the company's.
    for (const QString& number : {entry.chosenNumber, contact.number, contact.mobileNumber, contact.companyNumber})
        if (!number.isEmpty())
            return number;
    return QString();
}

void KQ_Model_MeetingMemberModel::addContactMembers(const QList<KQ_Model_EtpContactData>& entries)
{
    for (const KQ_Model_EtpContactData& entry : entries)
        addContactMember(entry);
}

int KQ_Model_MeetingMemberModel::rowOfAccount(const QString& account) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberAt(row);
        if (item && item->account() == account)
            return row;
    }
    return -1;
}

void KQ_Model_MeetingMemberModel::removeMemberByAccount(const QString& account)
{
    removeRowAt(rowOfAccount(account));
}

void KQ_Model_MeetingMemberModel::changeAdmin(const QString& account)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto item = memberAt(row);
        if (!item)
            continue;
        // Each row is set, not just the new chair, which keeps at most one chair. An account that
        // is not listed therefore leaves no chair at all.
        item->setAdmin(item->account() == account);
        const QModelIndex i = index(row, 0);
        emit dataChanged(i, i);
    }
}

void KQ_Model_MeetingMemberModel::partInfos(QList<XS_MeetingManagePartInfo>& out)
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (const auto item = memberAt(row))
            out.append(item->partInfo());
}
