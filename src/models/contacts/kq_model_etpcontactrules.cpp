/*
 * Builds what the directory tables show alike: header answers, the person cell and the number
 * tests. personCell does most of the work: it starts from the caller's status and a stock avatar,
 * lets presence data override them, then forms the label and picks the status icon. The table kind
 * selects the avatar source, label form and offline handling. Nothing is cached here, so each cell
 * asks the services anew.
 */
#include "kq_model_etpcontactrules.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_tablemodel.h"
#include "kq_model_etpcontactitemdata.h"
#include "kq_model_uiglobalstate.h"

#include <QIcon>

namespace {

const QString kSmallAvatar = QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png");
const QString kListAvatar = QStringLiteral(":/image/global/global-avatar-contact-20-01.png");
const QString kStatusOff = QStringLiteral(":/image/global/a-pi-status-off.png");

// The default avatar of the account's address, as the contact service knows the account.
QString accountDefaultAvatar(const QString& account, const QString& firstAvatar)
{
    // The avatar is chosen by the uri in the service's record, not by the account text;
    // firstAvatar is used only when there is no contact service.
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return firstAvatar;
    XS_ContactData record;
    service->getContactInfo(account, record);
    KQ_Common_Icon icon;
    return KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(record.uri), 0);
}

QString addressDefaultAvatar(const QString& address)
{
    KQ_Common_Icon icon;
    return KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(address), 0);
}

} // namespace

QSharedPointer<KQ_Model_EtpContactItemData> personRow(const KQ_Common_TableModel* model, int row)
{
    // The cast gives null for an empty row or one with other item data, so callers must test the
    // result.
    return qSharedPointerDynamicCast<KQ_Model_EtpContactItemData>(model->rowData(row));
}

QVariant KQ_Model_EtpContactRules::headerData(const KQ_Common_TableModel* model, int section, Qt::Orientation orientation,
                                              int role)
{
    return headerData(model->headerLabels(), section, orientation, role);
}

QVariant KQ_Model_EtpContactRules::headerData(const QStringList& titles, int section, Qt::Orientation orientation, int role)
{
    // Answered before the range check, so the alignment holds for both orientations and any
    // section.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (section < 0 || section >= titles.size())
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return titles.at(section);
        if (role == Qt::DecorationRole && section > 0)
            return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    }
    // As any item model numbers its sections.
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

QString KQ_Model_EtpContactRules::statusIconPath(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral(":/image/global/a-pi-status-online.png");
    case 1:
        return QStringLiteral(":/image/global/a-pi-status-busy.png");
    case 2:
        return QStringLiteral(":/image/global/a-pi-status-away.png");
    default:
        return kStatusOff;
    }
}

QVariantHash KQ_Model_EtpContactRules::personCell(TableKind kind, const XS_ContactData& person, int status, const XS_ContactData& own,
                                                  int ownStatus)
{
    const bool picker = kind == PickerTable;
    const QString firstAvatar = kind == ResultTable ? kListAvatar : kSmallAvatar;
    // The avatar of a person whose presence data names none.
    auto fallback = [&]() -> QString {
        // Run only where presence data brings no avatar, because the result table's case costs a
        // contact service lookup.
        switch (kind) {
        case ResultTable:
            return accountDefaultAvatar(person.number, firstAvatar);
        case PickerTable:
            return addressDefaultAvatar(person.uri);
        case TransferTable:
            break;
        }
        return firstAvatar;
    };

    QString avatar = firstAvatar;
    QString name = person.name;
    bool noPresence = false;
    // The picker looks presence up by the first bundle number, the other tables by the account
    // number; an empty key skips the lookup.
    const QString key = picker ? firstBundleNumber(person) : person.number;
    if (const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService()) {
        const XS_PresContactPresenceSP found = key.isEmpty() ? XS_PresContactPresenceSP() : presence->getPresence(key);
        if (found) {
            const XS_PresData data = found->getData();
            avatar = data.avatarPath.isEmpty() ? fallback() : data.avatarPath;
            status = data.status;
            // The user's own name for the person, as every other list shows it: also the
            // chosen table, so that one person reads the same in both tables of a picker.
            if (!data.remarkName.isEmpty())
                name = data.remarkName;
        } else if (!person.number.isEmpty() && person.number == own.number) {
            // The user's own row, when the lookup above found nothing, takes its state from the
            // user's own presence. The test for an empty number keeps people without an account
            // from matching an own record that has none either.
            if (const XS_PresMyPresenceSP mine = presence->getMyPresence()) {
                const XS_PresMyData data = mine->getMyData();
                avatar = data.avatarPath.isEmpty() ? fallback() : data.avatarPath;
                status = picker ? ownStatus : data.status;
            }
        } else {
            avatar = fallback();
            // A personal contact of no account, or a typed number, has no presence: no state is
            // shown for it.
            noPresence = picker && key.isEmpty() && (person.id != ZELQ_INVALID_ID || person.number.isEmpty());
        }
    } else if (kind != TransferTable) {
        avatar = fallback();
    }

    QString label = name;
    // The job number follows the name chosen above, remark name included: Ann with 1001 reads
    // "Ann(1001)" in the transfer table and "Ann 1001" in the others.
    if (!person.jobNumber.isEmpty()) {
        if (kind == TransferTable)
            label = name + QLatin1Char('(') + person.jobNumber + QLatin1Char(')');
        else
            label = name + QLatin1Char(' ') + person.jobNumber;
    }

    QString statusIcon = noPresence ? QString() : statusIconPath(status);
    // While the client is disconnected the picker shows people as offline whatever their last
    // known status; rows without a state stay without an icon.
    if (picker && !noPresence) {
        const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
        if (state && state->isDisconnected())
            statusIcon = kStatusOff;
    }

    QVariantHash cell;
    cell.insert(QStringLiteral("accountPic"), avatar);
    cell.insert(QStringLiteral("account"), label);
    cell.insert(QStringLiteral("accountStatus"), statusIcon);
    return cell;
}

XS_ContactEabSearchConds KQ_Model_EtpContactRules::searchConds(const QString& keyword, int page, int kind)
{
    XS_ContactEabSearchConds conds;
    conds.keyword = keyword;
    conds.searchKind = kind;
    conds.page = page;
    conds.pageSize = PageSize;
    return conds;
}

bool KQ_Model_EtpContactRules::isSameNumber(const QString& rowKey, const QString& key)
{
    const QString converted = normalizeNumber(key);
    // When the new number doesn't convert, the raw texts must be equal, and an empty key matches
    // nothing, not even an empty row key.
    if (converted.isEmpty())
        return !key.isEmpty() && rowKey == key;
    return normalizeNumber(rowKey) == converted;
}

bool KQ_Model_EtpContactRules::isAllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // A plain range test, since QChar::isDigit would also accept digits of other scripts;
        // "+123" fails at its sign.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
