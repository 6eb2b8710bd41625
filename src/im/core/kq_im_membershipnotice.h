#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A membership notification of a multi-party chat as the IM service stores its text: the kind
// ("1" members joined, "0" and anything that is no number members left) and the members' accounts,
// all joined by "||".
class KQ_IM_MembershipNotice
{
    Q_DECLARE_TR_FUNCTIONS(KQ_IM_MembershipNotice)

public:
    static KQ_IM_MembershipNotice parse(const QString& text);

    // "新成员加入会话" or "成员退出会话"; empty for another kind.
    QString title() const;
    // The members as the contact service shows them, joined by ",".
    QString memberNames() const;
    // The title, then the members: the notification in one line.
    QString oneLine() const;

    int kind = 0;
    QStringList accounts;
};
