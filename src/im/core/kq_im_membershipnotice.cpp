#include "kq_im_membershipnotice.h"

#include "kq_common_functions.h"
#include "xs_contact.h"

KQ_IM_MembershipNotice KQ_IM_MembershipNotice::parse(const QString& text)
{
    KQ_IM_MembershipNotice notice;
    const QStringList fields = text.split(QStringLiteral("||"), Qt::KeepEmptyParts);
    // Anything that is no number reads as 0, members left.
    notice.kind = fields.value(0).toInt();
    notice.accounts = fields.mid(1);
    return notice;
}

QString KQ_IM_MembershipNotice::title() const
{
    if (kind == 0)
        return tr("成员退出会话");
    if (kind == 1)
        return tr("新成员加入会话");
    return QString();
}

QString KQ_IM_MembershipNotice::memberNames() const
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    QStringList names;
    for (const QString& account : accounts) {
        XS_ContactData member;
        if (contacts)
            contacts->getContactInfo(account, member);
        names << contactServiceFormat(member.number, member.name);
    }
    return names.join(QLatin1Char(','));
}

QString KQ_IM_MembershipNotice::oneLine() const
{
    const QString head = title();
    const QString names = memberNames();
    if (head.isEmpty() || names.isEmpty())
        return head.isEmpty() ? names : head;
    return tr("%1：%2").arg(head, names);
}
