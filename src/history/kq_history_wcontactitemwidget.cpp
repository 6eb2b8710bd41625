/*
 * Shows one person of the history tree, a contact or a stranger, as a picture with a name, and
 * gives the kind and id that person's chats are kept under. The constructor takes the contact and
 * presence records out of the item, and the picture, the text and the id are derived from these
 * members. historyKindOf() and historyIdOf() hold their rules as static methods, so they can be
 * asked without a row.
 */
#include "kq_history_wcontactitemwidget.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_strangercontactitemdata.h"
#include "kq_model_uisetting.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

KQ_History_WContactItemWidget::KQ_History_WContactItemWidget(const QSharedPointer<KQ_Common_AbstractItemData>& item, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , itemType(item ? item->type() : 0)
{
    bool found = false;
    if (itemType == ITEM_TYPE_CONTACT) {
        if (const auto contact = qSharedPointerObjectCast<KQ_Model_ContactItemData>(item)) {
            contact->contactData(contactData);
            contact->presData(presData);
            found = true;
        }
    } else if (const auto stranger = qSharedPointerObjectCast<KQ_Model_StrangerContactItemData>(item)) {
        contactData = stranger->contactData();
        presData = stranger->presData();
        found = true;
    }
    // A null item has type 0 and ends here too. The row then has no labels, while historyKind()
    // and historyId() still answer from the default members.
    if (!found) {
        qDebug() << "KQ_History_WContactItemWidget::KQ_History_WContactItemWidget" << "serviceData isNULL";
        return;
    }
    avatarIndex = KQ_Common_Icon().defaultAvatarIndex(contactData.uri);
    defaultAvatar = KQ_Common_Icon::defaultAvatarPath(avatarIndex, 0);

    m_headLab = new QLabel(this);
    m_headLab->setObjectName(QStringLiteral("m_headLab"));
    m_headLab->setScaledContents(true);
    if (!contactData.photoPath.isEmpty()) {
        // A picture of its own that does not load shows nothing rather than another picture.
        const QPixmap own(contactData.photoPath);
        if (!own.isNull())
            m_headLab->setPixmap(makeRoundPixmap(own));
    } else if (const QPixmap presence(presData.avatarPath); !presData.avatarPath.isEmpty() && !presence.isNull()) {
        m_headLab->setPixmap(makeRoundPixmap(presence));
    } else {
        // A person without a number gets the fixed picture, the others the default one picked from
        // their URI.
        const QString path = contactData.number.isEmpty() ? QStringLiteral(":/image/global/global-avatar-userdefined-20.png") : defaultAvatar;
        m_headLab->setPixmap(makeRoundPixmap(QPixmap(path)));
    }
    m_psonInfoLab = new QLabel(this);
    m_psonInfoLab->setObjectName(QStringLiteral("m_psonInfoLab"));
    m_psonInfoLab->setTextFormat(Qt::PlainText);
    updateText();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(24, 0, 0, 0);
    layout->addWidget(m_headLab);
    layout->addSpacing(10);
    layout->addWidget(m_psonInfoLab);
}

KQ_History_WContactItemWidget::~KQ_History_WContactItemWidget() = default;

ZELQ_INT KQ_History_WContactItemWidget::historyKind() const
{
    return historyKindOf(itemType);
}

ZELQ_INT KQ_History_WContactItemWidget::historyKindOf(int itemType)
{
    return itemType == ITEM_TYPE_CONTACT ? 0 : 1;
}

QString KQ_History_WContactItemWidget::historyId() const
{
    return historyIdOf(contactData);
}

// Takes the first of number and serviceNumber that is not empty, then a fallback: with both empty,
// the RCS version uses mobileNumber and the other uses name. The result is empty when there is no
// setting object or the fallback is empty too.
QString KQ_History_WContactItemWidget::historyIdOf(const XS_ContactData& contact)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return QString();
    const QString last = setting->isRcsVersion() ? contact.mobileNumber : contact.name;
    for (const QString& candidate : {contact.number, contact.serviceNumber})
        if (!candidate.isEmpty())
            return candidate;
    return last;
}

// Tries the formatted number and name first, then the remark name, the plain name and last the
// first phone number, moving on only while the text is still empty.
void KQ_History_WContactItemWidget::updateText()
{
    QString text = contactServiceFormat(contactData.number, contactData.name);
    if (text.isEmpty())
        text = presData.remarkName.isEmpty() ? contactData.name : presData.remarkName;
    if (text.isEmpty())
        text = firstPhoneNumber(contactData);
    m_psonInfoLab->setText(extractNumberFromUri(text));
}
