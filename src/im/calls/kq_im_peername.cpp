#include "kq_im_peername.h"

#include "kq_im_controlstate.h"
#include "xs_contact.h"
#include "xs_presence.h"

QString peerDisplayName(const KQ_IM_ControlState& state)
{
    const QString key = state.id.isEmpty() ? state.number : state.id;
    if (key.isEmpty())
        return QString();
    XS_ContactData record;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getContactInfo(key, record);
    QString name = record.name.isEmpty() ? key : record.name;
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        if (const XS_PresContactPresenceSP peer = presence->getPresence(record.number)) {
            const QString remark = peer->getData().remarkName;
            if (!remark.isEmpty())
                name = remark;
        }
    }
    return name;
}
