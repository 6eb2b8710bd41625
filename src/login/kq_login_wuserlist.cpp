/*
 * Shows accounts as a column of rows and relays what happens in them. The rows' signals arrive in
 * slots that keep two positions, m_currentRow for the arrow keys and m_rowBeingDeleted for a
 * deletion. Deleting takes two steps: slotDelUser notes the row and announces the account, and the
 * row goes when removeDeletedRow is called. To be closed, the list emits sigCloseUserList and
 * leaves the closing to the receiver.
 */
#include "kq_login_wuserlist.h"

#include "kq_common_scrollbar.h"
#include "kq_login_wuserlistitem.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const char* const kRowPicture = ":/image/global/global-avatar-contact-20-01.png";
constexpr int kListWidth = 240;
constexpr int kRowHeight = 30;
constexpr int kScrollingHeight = 160;

} // namespace

KQ_Login_WUserList::KQ_Login_WUserList(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::SubWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("KQ_Login_WUserList"));

    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setContentsMargins(5, 5, 5, 5);
    m_outerLayout->setSpacing(0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("m_scrollUserList"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_scrollArea));

    m_scrollContent = new QWidget(m_scrollArea);
    m_scrollContent->setObjectName(QStringLiteral("m_scrollContent"));
    m_rowsLayout = new QVBoxLayout(m_scrollContent);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // Keeps a few rows together at the top instead of spreading them over the free height.
    m_rowsLayout->setAlignment(Qt::AlignTop);
    m_scrollArea->setWidget(m_scrollContent);
    m_outerLayout->addWidget(m_scrollArea);

    installEventFilter(this);
}

KQ_Login_WUserList::~KQ_Login_WUserList() = default;

void KQ_Login_WUserList::setAccounts(QStringList accounts)
{
    m_accounts = accounts;
    for (int i = 0; i < accounts.size(); ++i) {
        // The row starts without a parent; adding it to m_rowsLayout makes it a child of
        // m_scrollContent, which then owns it.
        auto* row = new KQ_Login_WUserListItem;
        // An entry may carry more after a comma: only the account is shown.
        row->setUser(QString::fromLatin1(kRowPicture), accounts.at(i).section(QLatin1Char(','), 0, 0));
        row->setIndex(i);
        m_rowsLayout->addWidget(row);
        connect(row, &KQ_Login_WUserListItem::sigSelectUser, this, &KQ_Login_WUserList::slotSelectUser);
        connect(row, &KQ_Login_WUserListItem::sigDelUser, this, &KQ_Login_WUserList::slotDelUser);
        connect(row, &KQ_Login_WUserListItem::sigKeyDown, this, &KQ_Login_WUserList::slotKeyDown);
        connect(row, &KQ_Login_WUserListItem::sigKeyUp, this, &KQ_Login_WUserList::slotKeyUp);
        m_rows.append(row);
    }
    fitToRows();
}

void KQ_Login_WUserList::fitToRows()
{
    // Up to four rows the height follows the count: 3 rows give 3 * 30 + 10 = 100, the 10 being
    // the outer layout's margins of 5 above and below. From five rows on it stays at 160.
    if (m_rows.size() > 4)
        resize(kListWidth, kScrollingHeight);
    else
        resize(kListWidth, int(m_rows.size()) * kRowHeight + 10);
}

QVector<KQ_Login_WUserListItem*> KQ_Login_WUserList::rows() const
{
    return m_rows;
}

void KQ_Login_WUserList::focusFirstRow()
{
    if (m_rows.isEmpty())
        return;
    m_rows.first()->setFocus(Qt::OtherFocusReason);
    // Mode 2 reports the account without a request to close the list; slotSelectUser adds that
    // request for mode 1.
    emit sigSelectUser(m_rows.first()->text(), 2);
    m_currentRow = 0;
}

void KQ_Login_WUserList::removeDeletedRow()
{
    m_rowsLayout->setSizeConstraint(QLayout::SetMaximumSize);
    // Going backwards, removeAt(i) shifts only rows that have already been looked at.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        KQ_Login_WUserListItem* row = m_rows.at(i);
        // Rows are matched by the index given in setAccounts, not by position, as they are not
        // renumbered. After row 1 of 0, 1, 2 is gone, the last row sits at position 1 and is still
        // found by its index 2.
        if (row->index() != m_rowBeingDeleted)
            continue;
        m_rowsLayout->removeWidget(row);
        row->hide();
        m_rows.removeAt(i);
        // This may run inside the row's own delete click if the receiver of sigDelectUser calls
        // back directly, so the row must outlive the call. It is hidden above because it exists
        // until the event loop deletes it.
        row->deleteLater();
    }
    if (m_rows.isEmpty())
        emit sigCloseUserList();
    else if (m_rows.size() <= 4)
        fitToRows();
}

void KQ_Login_WUserList::slotSelectUser(QString account, int mode)
{
    if (!account.isEmpty())
        emit sigSelectUser(account, mode);
    if (mode == 1)
        emit sigCloseUserList();
}

void KQ_Login_WUserList::slotDelUser(QString account, int index)
{
    // Noted before the signal, since a directly connected receiver may call removeDeletedRow at
    // once.
    m_rowBeingDeleted = index;
    emit sigDelectUser(account);
}

void KQ_Login_WUserList::slotKeyDown(int)
{
    // The position comes from m_currentRow, not from the argument. On the last of 3 rows next is
    // 3, so the focus stays and m_currentRow remains 2.
    const int next = m_currentRow + 1;
    if (next < m_rows.size()) {
        m_currentRow = next;
        m_rows.at(next)->setFocus(Qt::OtherFocusReason);
        emit sigSelectUser(m_rows.at(next)->text(), 2);
    } else {
        m_currentRow = int(m_rows.size()) - 1;
    }
}

void KQ_Login_WUserList::slotKeyUp(int)
{
    const int previous = m_currentRow - 1;
    // Up on the first row moves no focus here; sigKeyUp tells the receiver that the user wants to
    // leave the list upwards.
    if (previous < 0) {
        m_currentRow = 0;
        emit sigKeyUp();
    } else {
        m_currentRow = previous;
        m_rows.at(previous)->setFocus(Qt::OtherFocusReason);
        emit sigSelectUser(m_rows.at(previous)->text(), 2);
    }
}

bool KQ_Login_WUserList::eventFilter(QObject* watched, QEvent* event)
{
    // The list filters its own events: it asks to be closed when its window loses the activation.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        emit sigCloseUserList();
        return true;
    }
    return KQ_Common_QssWidget::eventFilter(watched, event);
}
