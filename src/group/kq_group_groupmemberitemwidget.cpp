/*
 * Draws one person in a group member list, with an administrator mark or, under the pointer, a
 * cancel button. The constructor builds the controls and fills them through refreshItem(), which
 * copies the model row's data into the members that the label and the cancel action read later.
 * Cancelling goes back to the model behind the index, not to the widget itself.
 */
#include "kq_group_groupmemberitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_model_groupmembercontactitemdata.h"
#include "kq_model_groupmembermodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

KQ_Group_GroupMemberItemWidget::KQ_Group_GroupMemberItemWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_admin(false)
    , m_btnGroupAdmPic(new KQ_Common_Button(this))
    , m_btnHeadPic(new KQ_Common_Button(this))
    , m_labGroupName(new QLabel(this))
    , m_btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("KQ_Group_GroupMemberItemWidget"));
    m_btnGroupAdmPic->setObjectName(QStringLiteral("m_btnGroupAdmPic"));
    m_btnHeadPic->setObjectName(QStringLiteral("m_btnHeadPic"));
    m_labGroupName->setObjectName(QStringLiteral("m_labGroupName"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    for (KQ_Common_Button* button : {m_btnGroupAdmPic, m_btnHeadPic}) {
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_labGroupName->setTextFormat(Qt::PlainText);
    m_labGroupName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnCancel->setFocusPolicy(Qt::NoFocus);
    m_btnCancel->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(2);
    layout->addWidget(m_btnGroupAdmPic);
    layout->addSpacing(2);
    layout->addWidget(m_btnHeadPic);
    layout->addSpacing(10);
    layout->addWidget(m_labGroupName);
    layout->addStretch();
    layout->addWidget(m_btnCancel);
    layout->addSpacing(4);
    // Must run before the next step, which reads m_admin; until then it is false for everyone.
    refreshItem();
    if (!m_admin) {
        m_btnGroupAdmPic->hide();
        // A hidden button takes no room in the layout, but the two 2 pixel gaps remain, so the
        // avatar starts at 16 + 2 + 2 = 20 pixels.
        layout->setContentsMargins(16, 0, 0, 0);
    }
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_Group_GroupMemberItemWidget::slotClickOnCancelBtn);
}

KQ_Group_GroupMemberItemWidget::~KQ_Group_GroupMemberItemWidget() = default;

void KQ_Group_GroupMemberItemWidget::refreshItem()
{
    const auto item = qSharedPointerDynamicCast<KQ_Model_GroupMemberContactItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    // Without matching row data the widget keeps its previous content.
    if (!item)
        return;
    m_admin = item->isAdmin();
    m_avatarPath = item->avatarPath();
    m_name = item->name();
    m_secondName = item->serviceNumber();
    m_contactText = item->contactText();
    m_account = item->account();
    m_formatText = contactServiceFormat(m_account, m_name);
    m_contactData = item->contactDataOf(m_account);
    if (!m_avatarPath.isEmpty()) {
        m_btnHeadPic->setIcon(QIcon(makeRoundPixmap(QPixmap(m_avatarPath))));
    } else {
        // People without a picture get a default avatar whose index is derived from their contact
        // address, so the contact data must be read first.
        KQ_Common_Icon icon;
        m_btnHeadPic->setIcon(QIcon(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(m_contactData.uri), 0)));
    }
    m_btnHeadPic->setIconSize(QSize(20, 20));
    updateNameText();
}

void KQ_Group_GroupMemberItemWidget::updateNameText()
{
    // The plain name stands in when the formatted text is empty: "Ann" with contact text "123"
    // gives "Ann 123". Both values go in with one arg() call, so a "%2" inside a name is not
    // replaced.
    m_labGroupName->setText(QStringLiteral("%1 %2").arg(m_formatText.isEmpty() ? m_name : m_formatText, m_contactText));
}

QString KQ_Group_GroupMemberItemWidget::nameText() const
{
    return m_labGroupName->text();
}

void KQ_Group_GroupMemberItemWidget::showHoverControls(bool shown)
{
    // An administrator's row keeps the button hidden even under the pointer.
    m_btnCancel->setVisible(shown && !m_admin);
}

void KQ_Group_GroupMemberItemWidget::slotClickOnCancelBtn()
{
    // model() returns a const pointer, while removal needs a mutable one. An invalid index has a
    // null model, the cast then gives null, and the click does nothing.
    auto* model = qobject_cast<KQ_Model_GroupMemberModel*>(const_cast<QAbstractItemModel*>(m_index.model()));
    // m_secondName holds the service number read in refreshItem(), which is the key this removal
    // expects.
    if (model)
        model->removeMemberByServiceNumber(m_secondName);
}
