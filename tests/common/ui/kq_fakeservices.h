/*
 * Gives tests replacements for the contact, presence and meeting interfaces, whose answers are set
 * through public members. A test fills the tables, lets the code under test call the interface,
 * then checks the outcome and, for contacts, the log of calls. Tables are read at the time of each
 * call, so they may be changed between two calls. Methods that no table backs return a fixed
 * result such as an empty list, an empty pointer or a constant.
 */
#pragma once

// Small stand-ins for the services that the shared functions ask: each answers from a table
// the test fills and records what it was asked.

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include "xs_base.h"
#include "xs_contact.h"
#include "xs_meeting.h"
#include "xs_presence.h"

// Carries nothing but an id, which is enough to tell which contact the code under test asked for.
class FakeContact : public XS_Contact
{
public:
    explicit FakeContact(ZELQ_ULONG id) : m_id(id) {}
    QString getAccount() override { return QString(); }
    XS_ContactData getData() override
    {
        // Built anew for each call with only the id set, so changes a caller makes to the result
        // do not reach this object.
        XS_ContactData data;
        data.id = m_id;
        return data;
    }
    QString getGroupName() override { return QString(); }
    int modify(XS_ContactData&) override { return 1; }
    ZELQ_ULONG id() const { return m_id; }

private:
    ZELQ_ULONG m_id;
};

// Only the two id lookups, getContact() and convertServiceNum() add to calls; toServiceNum() and
// formatNumber() answer without leaving a trace there.
class FakeContactService : public XS_ContactService
{
public:
    // account or number -> id (findContactId)
    QHash<QString, ZELQ_ULONG> ids;
    // any number of a contact -> id (findContactIdByNumber)
    QHash<QString, ZELQ_ULONG> idsByNumber;
    // number -> converted form (convertServiceNum answers 0 only for these)
    QHash<QString, QString> converted;
    // number -> account form (toServiceNum; the number itself when absent)
    QHash<QString, QString> serviceForm;
    // The one answer of formatNumber(), whatever its two arguments are.
    QString formatted;
    // every operation asked, "name(argument)"
    QStringList calls;

    QStringList getGroupNames() override { return {}; }
    XS_ContactGroupSP getGroup(const QString&) override { return {}; }
    QString getGroupNameByAccount(const QString&) override { return {}; }
    ZELQ_ULONG findContactId(const QString& key) override
    {
        // Logged before the lookup, so a key that is not found still appears in the log.
        calls << QStringLiteral("findContactId(%1)").arg(key);
        return ids.value(key, ZELQ_INVALID_ID);
    }
    ZELQ_ULONG findContactIdByNumber(const QString& number) override
    {
        calls << QStringLiteral("findContactIdByNumber(%1)").arg(number);
        return idsByNumber.value(number, ZELQ_INVALID_ID);
    }
    XS_ContactSP getContact(ZELQ_ULONG id) override
    {
        calls << QStringLiteral("getContact(%1)").arg(id);
        // Succeeds for every id, even ZELQ_INVALID_ID or one in no table, so a test of a missing
        // contact must rely on the id lookups. Each call makes a new object; compare ids, not
        // pointers.
        return XS_ContactSP(new FakeContact(id));
    }
    int getContactInfo(const QString&, XS_ContactData&) override { return 0; }
    int getMyContactData(XS_ContactData&) override { return 0; }
    QList<ZELQ_ULONG> searchLocal(const QString&) override { return {}; }
    int convertServiceNum(const QString& in, QString& out) override
    {
        calls << QStringLiteral("convertServiceNum(%1)").arg(in);
        // Testing for the key, not for an empty result, lets a table map a number to an empty
        // string and still report success. On failure out keeps what the caller had in it.
        if (!converted.contains(in))
            return 1;
        out = converted.value(in);
        return 0;
    }
    QString toServiceNum(const QString& number) override { return serviceForm.value(number, number); }
    QString formatNumber(const QString&, const QString&) override { return formatted; }
    int getNumberKind(const QString&) override { return 0; }
    int getIconIndex(const QString&) override { return 0; }
    int addGroup(const QString&) override { return 0; }
    int deleteGroup(const QString&) override { return 0; }
    int moveContact(ZELQ_ULONG, const QString&, const QString&) override { return 1; }
    void addTempContact(const XS_ContactData&) override {}
    int startSync(int) override { return 0; }
    XS_ContactEabSearchSP createEabSearch(const XS_ContactEabSearchConds&) override { return {}; }
    XS_ContactStructureSearchSP createStructureSearch(const XS_ContactStructureSearchConds&) override { return {}; }
    XS_ContactImportSP createImport(const QString&, int) override { return {}; }
    QList<XS_ContactImportState> takeUnfinishedImports() override { return {}; }
};

// normalizeNumber() changes nothing and the set is matched exactly, so serviceNumbers must hold a
// number in the very form the code under test passes.
class FakePresBundle : public XS_BasePresBundle
{
public:
    QSet<QString> serviceNumbers;
    bool isServiceNumber(const QString& number) override { return serviceNumbers.contains(number); }
    QString normalizeNumber(const QString& number) override { return number; }
};

// A test can change data at any time, and the next getMyData() call returns the new values.
class FakeMyPresence : public XS_PresMyPresence
{
public:
    XS_PresMyData data;
    XS_PresMyData getMyData() override { return data; }
    int uploadMyInfo(int, const QString&) override { return 0; }
};

class FakePresenceService : public XS_PresenceService
{
public:
    // null: not logged in
    XS_PresMyPresenceSP mine;
    XS_PresContactPresenceSP getPresence(const QString&) override { return {}; }
    XS_PresMyPresenceSP getMyPresence() override { return mine; }
    void acceptAddRequest(const QString&) override {}
};

class FakeMeetingService : public XS_MeetingService
{
public:
    // Handed back as filled, keeping order and duplicates; when left empty, the service offers no
    // media type.
    QVector<int> mediaTypes;
    QVector<int> getMediaTypes() override { return mediaTypes; }
    XS_MeetingScheduleManagerSP getScheduleManager() override { return {}; }
    XS_MeetingTemplateManagerSP getTemplateManager() override { return {}; }
    XS_MeetingHistorySearchSP createHistorySearch() override { return {}; }
    XS_ConfTerminalSearchSP createTerminalSearch() override { return {}; }
    void joinConference(const QString&, const QString&, int) override {}
    XS_MeetingConfControlSP getConfControl(const QString&) override { return {}; }
};
