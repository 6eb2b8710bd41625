#pragma once

#include "xs_contact.h"

#include <QMutex>
#include <QSharedPointer>
#include <QStringList>

// The local contact service. getGroupNames is served from a cache (any thread); every other
// operation answers a safe default until its behaviour is built.
class XS_LocalContactService : public XS_ContactService
{
    Q_OBJECT
public:
    explicit XS_LocalContactService(QObject* parent = nullptr);
    ~XS_LocalContactService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalContactService> active();

    // The name for groups the service makes without one (the factory's initial argument).
    void setDefaultGroupName(const QString& name);
    QString defaultGroupName() const;
    // Re-reads the signed-in user's group names from the world into the cache that getGroupNames
    // serves to every thread. Call on the GUI thread after any change of the groups.
    void reloadGroupNames();

    QStringList getGroupNames() override;
    XS_ContactGroupSP getGroup(const QString& name) override;
    QString getGroupNameByAccount(const QString& account) override;
    ZELQ_ULONG findContactId(const QString& accountOrNumber) override;
    ZELQ_ULONG findContactIdByNumber(const QString& number) override;
    XS_ContactSP getContact(ZELQ_ULONG id) override;
    int getContactInfo(const QString& key, XS_ContactData& out) override;
    int getMyContactData(XS_ContactData& out) override;
    QList<ZELQ_ULONG> searchLocal(const QString& text) override;
    int convertServiceNum(const QString& in, QString& out) override;
    QString toServiceNum(const QString& number) override;
    QString formatNumber(const QString& a, const QString& b) override;
    int getNumberKind(const QString& numberOrName) override;
    int getIconIndex(const QString& uri) override;
    int addGroup(const QString& name) override;
    int deleteGroup(const QString& name) override;
    int moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup) override;
    void addTempContact(const XS_ContactData& data) override;
    int startSync(int mode) override;
    XS_ContactEabSearchSP createEabSearch(const XS_ContactEabSearchConds& conds) override;
    XS_ContactStructureSearchSP createStructureSearch(const XS_ContactStructureSearchConds& conds) override;

private:
    QString m_defaultGroupName;
    mutable QMutex m_groupNamesMutex;
    QStringList m_groupNames;   // of the signed-in user, guarded by m_groupNamesMutex
};
typedef QSharedPointer<XS_LocalContactService> XS_LocalContactServiceSP;
