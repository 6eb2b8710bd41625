/*
 * Shows the latest system message as one row and asks for the system-message window on a double
 * click or a menu command. The constructor builds the labels and nested layouts by hand;
 * refreshItem then fills them from the model item, choosing title and note by the message's
 * systemType. For group verifications the note is composed by verificationNote from the raw
 * message text. The conversation id stored at a refresh is what the delete command later uses, and
 * sigShowSystemMsg is chained to the KQ_Recent signal of the same name.
 */
#include "kq_recent_itemsystemmsgwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_model_recentsystemitemdata.h"
#include "kq_recent.h"
#include "kq_recent_menusystemmsg.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "kq_recent_rowlayout.h"
#include "kq_recent_rowtext.h"
#include "xs_im.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Compared directly with the systemType of the last message, so the numbers are part of the
// message format and cannot be reordered.
enum SystemKind { Announcement = 0, EnterpriseNotice = 1, GroupVerification = 2 };
// Must match the integers the system-message menu emits.
enum SystemMsgCommand { SystemMsgDeleteCommand = 0, SystemMsgShowCommand = 1 };

} // namespace

KQ_Recent_ItemSystemMsgWidget::KQ_Recent_ItemSystemMsgWidget(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_Recent_ItemSystemMsgWidget"));

    m_headPicBtn = new KQ_Common_Button(this);
    m_headPicBtn->setObjectName(QStringLiteral("m_headPicBtn"));
    m_headPicBtn->setFlat(true);
    m_headPicBtn->setFocusPolicy(Qt::NoFocus);
    m_msgTitleLab = KQ_Recent_RowLayout::newLabel(this, "m_msgTitleLab", Qt::AlignLeft | Qt::AlignBottom);
    m_msgUnreadLab = KQ_Recent_RowLayout::newLabel(this, "m_msgUnreadLab", Qt::AlignBottom | Qt::AlignHCenter);
    m_msgUnreadLab->setVisible(false);
    m_msgNoteLab = new KQ_Common_ElidedLabel(this);
    m_msgNoteLab->setObjectName(QStringLiteral("m_msgNoteLab"));
    m_msgNoteLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A minimum of one pixel lets the layout shrink the note below its text width, so a long note
    // gives way instead of widening the row.
    m_msgNoteLab->setMinimumWidth(1);
    m_timeLab = KQ_Recent_RowLayout::newLabel(this, "m_timeLab", Qt::AlignRight | Qt::AlignVCenter);

    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(0);
    m_firstLine->setContentsMargins(0, 0, 8, 0);
    m_firstLine->addWidget(m_msgTitleLab);
    // The expanding spacer takes the free width and so pushes the unread badge to the right end of
    // the line.
    m_firstLine->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_firstLine->addWidget(m_msgUnreadLab);

    m_secondLine = new QHBoxLayout;
    m_secondLine->setSpacing(0);
    m_secondLine->setContentsMargins(0, 0, 10, 0);
    // The note alone has a stretch factor, so spare width goes to it and the time stays at the
    // right.
    m_secondLine->addWidget(m_msgNoteLab, 1);
    m_secondLine->addSpacing(2);
    m_secondLine->addWidget(m_timeLab);

    m_textLayout = new QVBoxLayout;
    m_textLayout->setSpacing(0);
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    m_textLayout->addSpacing(8);
    m_textLayout->addLayout(m_firstLine);
    m_textLayout->addSpacing(3);
    m_textLayout->addLayout(m_secondLine);
    m_textLayout->addSpacing(8);

    // Passing the row installs this layout on it. The inner layouts become its children through
    // addLayout and are deleted with it.
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addSpacing(13);
    m_mainLayout->addWidget(m_headPicBtn);
    m_mainLayout->addSpacing(13);
    m_mainLayout->addLayout(m_textLayout, 1);

    // Lets eventFilter see the avatar's double clicks before the button does.
    m_headPicBtn->installEventFilter(this);
    connect(this, &KQ_Recent_ItemSystemMsgWidget::sigShowSystemMsg, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowSystemMsg);
    QMetaObject::connectSlotsByName(this);
}

KQ_Recent_ItemSystemMsgWidget::~KQ_Recent_ItemSystemMsgWidget() = default;

bool KQ_Recent_ItemSystemMsgWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the avatar travels on to the row, which opens the window.
    if (watched == m_headPicBtn && event->type() == QEvent::MouseButtonDblClick) {
        // Qt passes a mouse event to the parent widget when it is left unaccepted; returning true
        // only stops the button's own handling.
        event->setAccepted(false);
        return true;
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_Recent_ItemSystemMsgWidget::refreshItem()
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentSystemItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    // Without a system item the row stays as it was.
    if (!item)
        return;
    item->refreshConversation();
    m_timeText = item->timeText();
    m_conversationId = item->conversationId();
    m_noteText = item->lastMessageText();
    m_lastMessage = item->lastMessage();
    m_unreadCount = item->unreadCount();

    // Title and note change only for a system message of a known kind; the time and the unread
    // badge below are updated in any case.
    if (m_lastMessage.msgType == EN_IM_MSG_SYSTEM) {
        switch (m_lastMessage.systemType) {
        case Announcement:
        case EnterpriseNotice:
            m_msgTitleLab->setText(m_lastMessage.systemType == Announcement ? tr("系统公告") : tr("企业公告"));
            m_msgNoteLab->setFullText(m_noteText);
            // Removes the tooltip an earlier group verification may have left on the label.
            m_msgNoteLab->setToolTip(QString());
            break;
        // The braces limit the scope of note; without them the jump to default would cross its
        // initialisation, which C++ does not allow.
        case GroupVerification: {
            m_msgTitleLab->setText(tr("群验证消息"));
            const QString note = verificationNote(m_lastMessage.text);
            if (!note.isEmpty()) {
                m_msgNoteLab->setFullText(note);
                m_msgNoteLab->setToolTip(KQ_Recent_RowText::toolTip(note));
            }
            break;
        }
        default:
            break;
        }
    }
    m_timeLab->setText(m_timeText);
    KQ_Recent_RowText::setBadge(m_msgUnreadLab, m_unreadCount);
}

QString KQ_Recent_ItemSystemMsgWidget::verificationNote(const QString& text)
{
    // Empty parts are kept because the fields are read by position. "0||a||Team" gives the
    // invitation text followed by "Team"; "1||a||Team||b||c||userA" gives "userA", the request
    // text and "Team". value() returns an empty string for an index past the end, so a short
    // message is no error.
    const QStringList fields = text.split(QStringLiteral("||"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const auto field = [&fields](int n) { return fields.value(n); };
    if (field(0) == QLatin1String("0"))
        return QStringLiteral("%1%2").arg(tr("管理员邀请您加入群"), field(2));
    // The arguments go into one arg call, which fills all places in a single pass; a "%1" inside a
    // group or user name is therefore not taken for a place to fill.
    if (field(0) == QLatin1String("1"))
        return QStringLiteral("%1%2%3").arg(field(5), tr("申请加入群"), field(2));
    return QString();
}

void KQ_Recent_ItemSystemMsgWidget::slotActionTriggered(int command)
{
    switch (command) {
    case SystemMsgDeleteCommand:
        KQ_Recent_RowActions::removeConversation(m_conversationId);
        break;
    case SystemMsgShowCommand:
        emit sigShowSystemMsg();
        break;
    default:
        break;
    }
}

void KQ_Recent_ItemSystemMsgWidget::mousePressEvent(QMouseEvent* event)
{
    // The list view selects the row.
    event->ignore();
}

// Also reached from the avatar, whose double clicks the event filter lets through; other buttons
// do nothing.
void KQ_Recent_ItemSystemMsgWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sigShowSystemMsg();
}

void KQ_Recent_ItemSystemMsgWidget::contextMenuEvent(QContextMenuEvent*)
{
    // Created without a parent, so it is released here by deleteLater, once control is back in the
    // event loop.
    auto* menu = new KQ_Recent_MenuSystemMsg(nullptr);
    connect(menu, &KQ_Recent_MenuSystemMsg::sigSystemMsgAction, this, &KQ_Recent_ItemSystemMsgWidget::slotActionTriggered);
    KQ_Recent_ModalRunner::execMenu(menu, QCursor::pos());
    menu->deleteLater();
}
