#pragma once

#include "kq_common_winputtextdlg.h"

#include <QString>
#include <QStringList>

// Asks for the name of a new contact group and accepts only a usable one: a blank name becomes
// "新的分组", a taken one gets the first free "[n]" suffix, and the user confirms the replacement.
class KQ_Contact_WCreateNewGroup : public KQ_Common_WInputTextDlg
{
    Q_OBJECT

public:
    // The most characters a group name typed anywhere takes.
    static constexpr int NameMaxLength = 20;

    KQ_Contact_WCreateNewGroup(int borderWidth, QString title, QString placeholder, QWidget* parent = nullptr);
    ~KQ_Contact_WCreateNewGroup() override;

    // Turns name into one that no group has yet (see above); untouched without the contact service.
    static void getNewGroupName(QString& name);
    // The same rule against a given list of group names.
    static QString uniqueGroupName(const QString& name, const QStringList& groupNames);
    // Replaces name by its usable form; a replacement is confirmed by the user (false: cancelled).
    static bool checkGroupName(QString& name);
    // The name accepted by OK; empty before.
    QString groupName() const;

protected slots:
    void slotOkButton() override;

private:
    QString m_groupName;
};
