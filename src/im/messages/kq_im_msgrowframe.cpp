/*
 * Builds the frame that message rows share and handles their selection, copying and avatars. A
 * derived row calls buildFrame first; once that succeeds, m_framed lets slotResizeEvent call
 * buildBubble for each new width. A text row gets its body from createMessageBrowser, which also
 * sets m_selectBody; showBubble uses both that pointer and the bubble's layout unchecked, so it
 * may run only after the two calls. Selecting and clearing act on the body and the header label
 * together, while m_selected records only that the whole row was selected.
 */
#include "kq_im_msgrowframe.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_messagehtml.h"
#include "kq_common_messagetime.h"
#include "kq_common_textbrowser.h"
#include "kq_im_bubbletext.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString firstAvatar = QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png");
const QLatin1String telPrefix("tel:");

QSpacerItem* widthSpacer()
{
    return new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

KQ_IM_MsgRowFrame::KQ_IM_MsgRowFrame(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
}

KQ_IM_MsgRowFrame::~KQ_IM_MsgRowFrame() = default;

QString KQ_IM_MsgRowFrame::senderText(const QString& account)
{
    QString name = XS_ContactFactory::getService() ? contactServiceFormat(account, account) : stripTelPrefix(account);
    // The name can still begin with the prefix, in any case: "TEL:123" becomes "123".
    if (name.startsWith(telPrefix, Qt::CaseInsensitive))
        name.remove(0, telPrefix.size());
    return name;
}

QString KQ_IM_MsgRowFrame::defaultAvatarPath(const QString& account)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return firstAvatar;
    XS_ContactData record;
    contacts->getContactInfo(account, record);
    KQ_Common_Icon icon;
    // The picture follows the address in the contact record, not the account passed in.
    return KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(record.uri), 1);
}

QPixmap KQ_IM_MsgRowFrame::senderAvatar(const QString& account)
{
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        if (const XS_PresContactPresenceSP person = presence->getPresence(account)) {
            const QString path = person->getData().avatarPath;
            const QPixmap published = path.isEmpty() ? QPixmap() : QPixmap(path);
            if (!published.isNull())
                return makeRoundPixmap(published);
        }
    }
    // Reached without the service, without a presence for the account, or when the avatar's path
    // is empty or its picture does not load. The default picture is returned as it is, not made
    // round.
    return QPixmap(defaultAvatarPath(account));
}

// All widgets and layouts are made before the checks near the end, so a false result still leaves
// a complete, if unfilled, row. m_framed then stays false and later width changes do not build a
// bubble.
bool KQ_IM_MsgRowFrame::buildFrame(const XS_ImCommonInfo& info, const QString& sendTime, QWidget* body,
                                   const FrameLook& look)
{
    // Set first, because the alignment, margins and order of the widgets below depend on it, and
    // bubbleTextWidth reads it later.
    m_isSend = info.bSend != 0;
    setAutoFillBackground(true);

    m_perInfoLab = new QLabel(this);
    m_perInfoLab->setObjectName(QStringLiteral("m_perInfoLab"));
    // Names come from other people: never read as markup.
    m_perInfoLab->setTextFormat(Qt::PlainText);
    m_perInfoLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_perInfoLab->setContextMenuPolicy(Qt::NoContextMenu);
    m_perInfoLab->setAlignment((m_isSend ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Lets eventFilter report text selected in the header.
    m_perInfoLab->installEventFilter(this);

    m_wContent = new QWidget(this);
    m_wContent->setObjectName(m_isSend ? QStringLiteral("m_wContentRight") : QStringLiteral("m_wContentLeft"));
    m_wContent->setAttribute(Qt::WA_StyledBackground);
    m_bubbleLayout = new QHBoxLayout(m_wContent);
    m_bubbleLayout->setSpacing(0);
    m_bubbleLayout->setContentsMargins(m_isSend ? look.ownBubble : look.otherBubble);
    // A row may pass no body and put its own widgets into m_bubbleLayout instead.
    if (body)
        m_bubbleLayout->addWidget(body);

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    auto* bubbleRow = new QHBoxLayout;
    bubbleRow->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    if (m_isSend) {
        header->addStretch();
        header->addWidget(m_perInfoLab);
        bubbleRow->addItem(widthSpacer());
        // Only one's own messages with the mark asked for get this label; otherwise m_sendFail
        // stays null, so a row must check it before use. It sits to the left of the bubble.
        if (look.failureMark) {
            m_sendFail = new QLabel(this);
            m_sendFail->setObjectName(QStringLiteral("m_sendFail"));
            m_sendFail->hide();
            auto* mark = new QVBoxLayout;
            mark->setSpacing(0);
            mark->setContentsMargins(0, 0, 1, 0);
            mark->addWidget(m_sendFail);
            bubbleRow->addLayout(mark);
        }
        // Top alignment keeps the bubble at its own height; an empty alignment lets it fill the
        // height of the line.
        bubbleRow->addWidget(m_wContent, 0, look.bubbleFitsContent ? Qt::AlignTop : Qt::Alignment());
        // The 5 above and 16 at the right mirror the margins that the outer layout gives to
        // others' messages.
        column->setContentsMargins(0, 5, 16, 0);
    } else {
        header->addWidget(m_perInfoLab);
        header->addStretch();
        bubbleRow->addWidget(m_wContent, 0, look.bubbleFitsContent ? Qt::AlignTop : Qt::Alignment());
        bubbleRow->addItem(widthSpacer());
        // No margins here: this column goes inside the outer row, which brings its own.
        column->setContentsMargins(0, 0, 0, 0);
    }
    column->addLayout(header);
    column->addSpacing(2);
    column->addLayout(bubbleRow);
    column->addSpacing(3);

    if (m_isSend) {
        setLayout(column);
    } else {
        m_headPicLab = new QLabel(this);
        m_headPicLab->setObjectName(QStringLiteral("m_headPicLab"));
        m_headPicLab->setScaledContents(true);
        m_headPicLab->setPixmap(QPixmap(firstAvatar));
        auto* avatarColumn = new QVBoxLayout;
        avatarColumn->setSpacing(0);
        avatarColumn->addWidget(m_headPicLab);
        // Takes the height below the avatar, so the picture stays at the top of a tall row.
        avatarColumn->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
        auto* row = new QHBoxLayout(this);
        row->setSpacing(0);
        row->setContentsMargins(16, 5, 0, 0);
        row->addLayout(avatarColumn);
        row->addSpacing(5);
        row->addLayout(column);
    }

    // Without the presence service there is no header, and no bubble either.
    if (look.presenceHeader && !XS_PresenceFactory::getService())
        return false;
    // The header of one's own message has the time only, so an empty sender account matters just
    // for others' messages.
    if (m_isSend) {
        KQ_Common_MessageTime::show(m_perInfoLab, sendTime);
    } else {
        if (info.senderAccount.isEmpty())
            return false;
        m_headPicLab->setPixmap(look.presenceHeader ? senderAvatar(info.senderAccount)
                                                    : QPixmap(defaultAvatarPath(info.senderAccount)));
        KQ_Common_MessageTime::show(m_perInfoLab, sendTime, senderText(info.senderAccount) + QLatin1String("  "));
    }
    m_perInfoLab->adjustSize();
    // Set only here, after each check has passed: from now on a new width builds the bubble again.
    m_framed = true;
    return true;
}

KQ_Common_TextBrowser* KQ_IM_MsgRowFrame::createMessageBrowser()
{
    auto* browser = new KQ_Common_TextBrowser(this);
    browser->setObjectName(QStringLiteral("m_contentEdit"));
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setAttribute(Qt::WA_TranslucentBackground);
    browser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                     | Qt::LinksAccessibleByKeyboard);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setFocusPolicy(Qt::NoFocus);
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    // Lines break at the browser's width, inside a word only when the word alone is wider.
    browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // showBubble fixes the browser to a size measured by KQ_IM_BubbleText, so the document takes
    // its margin from the same place.
    browser->document()->setDocumentMargin(KQ_IM_BubbleText::DocumentMargin);
    // Selecting, clearing and copying work on this pointer; a second call would move them to the
    // newer browser.
    m_selectBody = browser;
    return browser;
}

void KQ_IM_MsgRowFrame::buildBubble()
{
}

// The size comes ready in the bubble, so a caller must measure again for a new width before
// calling this.
void KQ_IM_MsgRowFrame::showBubble(const KQ_IM_BubbleText& bubble, bool mergeCurrent, bool always, int minWidth)
{
    m_textColor = bubble.colour;
    m_content = bubble.html;
    m_copyText = bubble.tagText;
    m_selectBody->setFont(bubble.font);
    m_selectBody->setFixedSize(bubble.size);
    m_selectBody->clear();
    m_selectBody->setHtml(m_content);
    // Comes after setHtml, which replaces the document and with it any colour set before.
    KQ_Common_MessageHtml::setDocumentColor(m_selectBody, m_textColor, mergeCurrent, always);
    // Drops the layout's cached sizes, so that the next line reads a minimum that includes the
    // browser's new size.
    m_bubbleLayout->invalidate();
    // With the default margins and the browser alone in another's bubble, a text 40 wide needs 52
    // and gets the minimum of 85, while one 200 wide gets 212.
    m_wContent->setFixedWidth(qMax(minWidth, m_bubbleLayout->minimumSize().width()));
}

int KQ_IM_MsgRowFrame::bubbleTextWidth() const
{
    // Adds back the 44 that slotResizeEvent took off, since textWidth expects the list's width.
    return KQ_IM_BubbleText::textWidth(m_maxWidth + 44, m_isSend);
}

bool KQ_IM_MsgRowFrame::hasBodySelection() const
{
    // In a text row the cursor decides, so a part marked with the mouse counts even though
    // m_selected is false. Other rows have only the flag.
    return m_selectBody ? m_selectBody->textCursor().hasSelection() : m_selected;
}

void KQ_IM_MsgRowFrame::slotDeselect()
{
    if (m_selectBody) {
        // textCursor returns a copy; the cleared selection shows only once the cursor is set back.
        QTextCursor cursor = m_selectBody->textCursor();
        cursor.clearSelection();
        m_selectBody->setTextCursor(cursor);
    }
    if (m_perInfoLab && m_perInfoLab->hasSelectedText())
        m_perInfoLab->setSelection(0, 0);
    m_selected = false;
}

void KQ_IM_MsgRowFrame::slotResizeEvent(int width)
{
    // Kept even without a frame; only the rebuilding depends on m_framed.
    m_maxWidth = width - 44;
    if (m_framed)
        buildBubble();
}

void KQ_IM_MsgRowFrame::selectAllText(int, int, int, int)
{
    // A second call undoes the first, so calling this twice on a row leaves it unselected.
    if (m_selected) {
        slotDeselect();
        return;
    }
    if (m_selectBody) {
        QTextCursor cursor = m_selectBody->textCursor();
        cursor.select(QTextCursor::Document);
        m_selectBody->setTextCursor(cursor);
    }
    // A row without a text body still marks its header, and the flag set below is what makes it
    // count as selected for copying.
    if (m_perInfoLab)
        m_perInfoLab->setSelection(0, int(m_perInfoLab->text().size()));
    m_selected = true;
}

void KQ_IM_MsgRowFrame::appendSelectedText(QString& out)
{
    // A selection in the header alone adds nothing. A selection of any length in the body brings
    // the whole of m_copyText, not just the marked part.
    if (!hasBodySelection())
        return;
    out += (m_perInfoLab ? m_perInfoLab->text() : QString()) + QLatin1Char('\n') + m_copyText + QLatin1Char('\n');
}

bool KQ_IM_MsgRowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the label handles the release, when dragging has already made the
    // selection. The event is then passed on, so the label still reacts as usual.
    if (watched == m_perInfoLab && event->type() == QEvent::MouseButtonRelease && m_perInfoLab->hasSelectedText())
        emit sigSelectText(m_perInfoLab->selectedText());
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}
