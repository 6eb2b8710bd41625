/*
 * Builds a list row holding a single "查看更多" button and passes its click on as sigGetMoreMsg. The
 * row loads nothing itself; whoever is connected to the signal does the work.
 */
#include "kq_im_whistorymsg.h"

#include "kq_common_functions.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QToolButton>

KQ_IM_WhistoryMsg::KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WhistoryMsg(index, parent, QStringLiteral("KQ_IM_WhistoryMsg"), QStringLiteral(":/qss/kq_im_whistorymsg.qss"))
{
}

// Does the real construction for both constructors; name and sheet let the same row be built under
// another object name and style.
KQ_IM_WhistoryMsg::KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent, const QString& name, const QString& sheet)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_historyBtn(new QToolButton(this))
{
    setObjectName(name);
    setStyleSheet(readTextFile(sheet));
    m_historyBtn->setObjectName(QStringLiteral("m_historyBtn"));
    // A click leaves the keyboard focus where it was.
    m_historyBtn->setFocusPolicy(Qt::NoFocus);
    m_historyBtn->setIcon(QIcon(QStringLiteral(":/image/im/g-messages-more.png")));
    m_historyBtn->setIconSize(QSize(16, 16));
    m_historyBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_historyBtn->setText(tr("查看更多"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two equal expanding spacers centre the button: with 300 px to spare, each takes 150.
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addWidget(m_historyBtn);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    connect(m_historyBtn, &QToolButton::clicked, this, &KQ_IM_WhistoryMsg::sigGetMoreMsg);
}

KQ_IM_WhistoryMsg::~KQ_IM_WhistoryMsg() = default;
