/*
 * Turns mouse and key input on one account row into signals. A left press or Enter reports the
 * account with mode 1, the arrow keys pass on the row's index, and the delete button sends both
 * account and index. Moving the focus, selecting and removing are left to the receiver.
 */
#include "kq_login_wuserlistitem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

KQ_Login_WUserListItem::KQ_Login_WUserListItem()
    : KQ_Common_QssWidget(nullptr)
{
    setObjectName(QStringLiteral("KQ_Login_WUserListItem"));
    setMouseTracking(true);
    // The row takes the focus from a click or from setFocus(), while Tab passes it by. Without the
    // focus it would get no arrow keys.
    setFocusPolicy(Qt::ClickFocus);

    m_labelIcon = new QLabel(this);
    m_labelIcon->setObjectName(QStringLiteral("m_labelIcon"));
    m_labelUserName = new QLabel(this);
    m_labelUserName->setObjectName(QStringLiteral("m_labelUserName"));
    m_labelUserName->setTextFormat(Qt::PlainText);
    m_labelUserName->setAlignment(Qt::AlignCenter);
    m_btnDelete = new QPushButton(this);
    m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
    // A click on the button leaves the keyboard focus where it was, so the arrow keys keep
    // working.
    m_btnDelete->setFocusPolicy(Qt::NoFocus);
    m_btnDelete->setCursor(Qt::ArrowCursor);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_labelIcon, 0);
    // Stretch 1 gives the name the spare width.
    m_layout->addWidget(m_labelUserName, 1);
    m_layout->addWidget(m_btnDelete, 0);

    connect(m_btnDelete, &QPushButton::clicked, this, &KQ_Login_WUserListItem::delBtnClicked);
}

KQ_Login_WUserListItem::~KQ_Login_WUserListItem() = default;

void KQ_Login_WUserListItem::setUser(QString picturePath, QString account)
{
    m_labelIcon->setPixmap(QPixmap(picturePath));
    m_labelUserName->setText(account);
    // Tool tips read rich text: the account goes in escaped.
    setToolTip(QStringLiteral("<p>") + account.toHtmlEscaped() + QStringLiteral("</p>"));
}

void KQ_Login_WUserListItem::setIndex(int index)
{
    m_index = index;
}

int KQ_Login_WUserListItem::index() const
{
    return m_index;
}

QString KQ_Login_WUserListItem::text() const
{
    return m_labelUserName->text();
}

void KQ_Login_WUserListItem::delBtnClicked()
{
    emit sigDelUser(m_labelUserName->text(), m_index);
}

void KQ_Login_WUserListItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit sigSelectUser(m_labelUserName->text(), 1);
        // Skipping the base class leaves the event accepted, so the press does not travel on to
        // the parent.
        return;
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Login_WUserListItem::keyPressEvent(QKeyEvent* event)
{
    // The handled keys return with the event still accepted; otherwise an arrow key could also
    // reach the surrounding scroll area and scroll it.
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        emit sigSelectUser(m_labelUserName->text(), 1);
        return;
    case Qt::Key_Down:
        emit sigKeyDown(m_index);
        return;
    case Qt::Key_Up:
        emit sigKeyUp(m_index);
        return;
    default:
        KQ_Common_QssWidget::keyPressEvent(event);
    }
}
