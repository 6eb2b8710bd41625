/*
 * Shows one announcement in a small dialog and turns a left click into a request for the
 * system-message window. The constructor builds the widgets, ties the signal to the KQ_IM instance
 * and then fills in the kind and text from the message found by its id. The dialog does not open
 * the other window itself: it emits a signal and closes.
 */
#include "kq_im_wsystemmsgpop.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_im_noticesupport.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

KQ_IM_WSystemMsgPop::KQ_IM_WSystemMsgPop(QString globalMsgId, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_globalMsgId(globalMsgId)
{
    setObjectName(QStringLiteral("KQ_IM_WSystemMsgPop"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wsystemmsgpop.qss")));
    initUi();
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The instance is known here only as a QObject, hence the connection by signature, which is
    // checked at run time. If no KQ_IM is registered at this moment, a click just closes the
    // pop-up.
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        connect(this, SIGNAL(sigShowSystemMsg()), im.data(), SLOT(slotShowSystemMsg()));
    m_labSysMsgTitle->setText(tr("标题"));
    fill();
}

KQ_IM_WSystemMsgPop::~KQ_IM_WSystemMsgPop() = default;

void KQ_IM_WSystemMsgPop::initUi()
{
    m_labTitlePng = new QLabel(this);
    m_labTitlePng->setObjectName(QStringLiteral("m_labTitlePng"));
    m_labSysMsgType = new QLabel(this);
    m_labSysMsgType->setObjectName(QStringLiteral("m_labSysMsgType"));
    m_labSysMsgTitle = new QLabel(this);
    m_labSysMsgTitle->setObjectName(QStringLiteral("m_labSysMsgTitle"));
    m_labSysMsgTitle->setWordWrap(true);
    m_labSysMsgNote = new QLabel(this);
    m_labSysMsgNote->setObjectName(QStringLiteral("m_labSysMsgNote"));
    m_labSysMsgNote->setWordWrap(true);
    // The announcement's text comes from the server.
    m_labSysMsgNote->setTextFormat(Qt::PlainText);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFocusPolicy(Qt::NoFocus);

    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(0);
    iconColumn->setAlignment(Qt::AlignTop);
    iconColumn->addSpacing(10);
    iconColumn->addWidget(m_labTitlePng);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    textColumn->setAlignment(Qt::AlignTop);
    textColumn->addSpacing(10);
    textColumn->addWidget(m_labSysMsgType);
    textColumn->addSpacing(8);
    textColumn->addWidget(m_labSysMsgTitle);
    textColumn->addSpacing(8);
    textColumn->addWidget(m_labSysMsgNote);
    textColumn->addSpacing(10);
    auto* closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 0, 0, 0);
    closeColumn->setSpacing(0);
    closeColumn->setAlignment(Qt::AlignTop);
    closeColumn->addSpacing(4);
    closeColumn->addWidget(m_btnClose);
    // The icon and the texts start 30 pixels from the top (margin 20 plus 10), the close button 24
    // (20 plus 4). The text column alone has a stretch, so it takes the spare width and its labels
    // wrap within it.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addSpacing(10);
    layout->addLayout(iconColumn);
    layout->addSpacing(10);
    layout->addLayout(textColumn, 1);
    layout->addSpacing(10);
    layout->addLayout(closeColumn);
    layout->addSpacing(4);
}

// Leaves the kind and the text empty when the message cannot be found or is neither a system nor
// an enterprise announcement.
void KQ_IM_WSystemMsgPop::fill()
{
    const XS_ImSystemSP message = KQ_IM_NoticeSupport::systemMessage(m_globalMsgId);
    if (!message)
        return;
    const XS_ImSystemInfo info = message->getSystemInfo();
    if (info.iSystemType == EN_SYSTEM_MSG_SYSTEM)
        m_labSysMsgType->setText(tr("系统公告"));
    else if (info.iSystemType == EN_SYSTEM_MSG_ENTERPRISE)
        m_labSysMsgType->setText(tr("企业公告"));
    else
        return;
    // Shown literally because of the format set in initUi(): "<b>x</b>" keeps its tags, where
    // QLabel's default would detect markup and show a bold x.
    m_labSysMsgNote->setText(info.content);
}

// Presses on the labels arrive here because a QLabel passes them on; the close button keeps its
// own. buttons() holds every button that is down, so a left press while the right one is held is
// ignored too.
void KQ_IM_WSystemMsgPop::mousePressEvent(QMouseEvent* event)
{
    // No drag: the pop-up stays where the notice placement put it.
    if (event->buttons() != Qt::LeftButton)
        return;
    emit sigShowSystemMsg();
    close();
}
