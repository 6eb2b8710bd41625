#include "kq_im_wsystemmsggroupitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_common_qsswidget.h"
#include "kq_im_noticesupport.h"
#include "kq_model_immsgsysmsgitemdata.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Im_WSystemMsgGroupItem::KQ_Im_WSystemMsgGroupItem(QModelIndex index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    if (const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSysMsgItemData>(KQ_Common_AbstractItemModel::itemDataOf(index)))
        m_info = data->systemInfo();
    m_message = KQ_IM_NoticeSupport::systemMessage(m_info.stCommonInfo.msgId);
    if (!m_message)
        return;
    setObjectName(QStringLiteral("KQ_Im_WSystemMsgGroupItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wsystemmsggroupitem.qss")));
    initUi();

    const QStringList fields = KQ_IM_NoticeSupport::verificationFields(m_info.content);
    const QString kind = fields.value(0);
    QString title;
    QString note;
    if (kind == QLatin1String("0")) {
        m_isInvitation = true;
        title = fields.value(2);
        note = tr("管理员邀请您加入该群");
    } else if (kind == QLatin1String("1")) {
        m_isInvitation = false;
        m_requester = fields.value(4);
        title = fields.value(2);
        note = QStringLiteral("%1 %2").arg(fields.value(5), tr("申请加入该群"));
    }
    m_labelTime->setText(KQ_Common_MessageTime::shownTime(m_info.time));
    m_labelTitle->setText(title);
    m_labelNote->setText(note);

    const QString state = fields.value(3);
    if (state == QLatin1String("0")) {
        showOutcome(tr("已接受"));
    } else if (state == QLatin1String("1")) {
        showOutcome(tr("已拒绝"));
    } else if (state == QLatin1String("2")) {
        m_labelAccepted->hide();
        m_btnAccept->show();
        m_btnNotAccept->show();
        XS_ImSystem* message = m_message.data();
        if (m_isInvitation) {
            connect(message, &XS_ImSystem::sigAcceptInvitationRst, this, &KQ_Im_WSystemMsgGroupItem::slotAcceptInvitationRst);
            connect(message, &XS_ImSystem::sigRejectInvitationRst, this, &KQ_Im_WSystemMsgGroupItem::slotRejectInvitationRst);
        } else {
            connect(message, &XS_ImSystem::sigAcceptRequestRst, this, &KQ_Im_WSystemMsgGroupItem::slotAcceptRequestRst);
            connect(message, &XS_ImSystem::sigRejectRequestRst, this, &KQ_Im_WSystemMsgGroupItem::slotRejectRequestRst);
        }
    }
}

KQ_Im_WSystemMsgGroupItem::~KQ_Im_WSystemMsgGroupItem() = default;

void KQ_Im_WSystemMsgGroupItem::initUi()
{
    auto* panel = new KQ_Common_QssWidget(this);
    panel->setObjectName(QStringLiteral("m_midWidget"));
    m_labelType = new QLabel(tr("群验证消息"), panel);
    m_labelType->setObjectName(QStringLiteral("m_labelType"));
    m_labelTime = new QLabel(panel);
    m_labelTime->setObjectName(QStringLiteral("m_labelTime"));
    m_labelTitlePng = new QLabel(panel);
    m_labelTitlePng->setObjectName(QStringLiteral("m_labelTitlePng"));
    // The group's name and the requester's name come from other users.
    m_labelTitle = new QLabel(panel);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelNote = new QLabel(panel);
    m_labelNote->setObjectName(QStringLiteral("m_labelNote"));
    m_labelNote->setTextFormat(Qt::PlainText);
    m_btnAccept = new QPushButton(tr("接受"), panel);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setFocusPolicy(Qt::NoFocus);
    m_btnNotAccept = new QPushButton(tr("拒绝"), panel);
    m_btnNotAccept->setObjectName(QStringLiteral("m_btnNotAccept"));
    m_btnNotAccept->setFocusPolicy(Qt::NoFocus);
    m_labelAccepted = new QLabel(panel);
    m_labelAccepted->setObjectName(QStringLiteral("m_labelAccepted"));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_labelType);
    top->addStretch(1);
    top->addWidget(m_labelTime);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(m_labelTitle);
    texts->addSpacing(5);
    texts->addWidget(m_labelNote);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_labelTitlePng, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(texts);
    body->addStretch(1);
    body->addWidget(m_btnAccept);
    body->addWidget(m_btnNotAccept);
    body->addWidget(m_labelAccepted);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    column->addLayout(top);
    column->addSpacing(10);
    column->addLayout(body);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(panel);

    connect(m_btnAccept, &QPushButton::clicked, this, &KQ_Im_WSystemMsgGroupItem::slotBtnAcceptClicked);
    connect(m_btnNotAccept, &QPushButton::clicked, this, &KQ_Im_WSystemMsgGroupItem::slotBtnNotAcceptClicked);
}

void KQ_Im_WSystemMsgGroupItem::showOutcome(const QString& text)
{
    m_btnAccept->hide();
    m_btnNotAccept->hide();
    m_labelAccepted->setText(text);
    m_labelAccepted->show();
}

bool KQ_Im_WSystemMsgGroupItem::stillAnswerable() const
{
    if (!m_message)
        return false;
    const QString kind = KQ_IM_NoticeSupport::verificationFields(m_message->getSystemInfo().content).value(0);
    return kind == QLatin1String(m_isInvitation ? "0" : "1") && (m_isInvitation || !m_requester.isEmpty());
}

void KQ_Im_WSystemMsgGroupItem::slotBtnAcceptClicked()
{
    if (!stillAnswerable())
        return;
    if (m_isInvitation)
        m_message->acceptInvitation();
    else
        m_message->acceptRequest(m_requester);
}

void KQ_Im_WSystemMsgGroupItem::slotBtnNotAcceptClicked()
{
    if (!stillAnswerable())
        return;
    if (m_isInvitation)
        m_message->rejectInvitation();
    else
        m_message->rejectRequest(m_requester);
}

void KQ_Im_WSystemMsgGroupItem::slotAcceptInvitationRst(ZELQ_INT result)
{
    if (result == 0)
        showOutcome(tr("已接受"));
}

void KQ_Im_WSystemMsgGroupItem::slotRejectInvitationRst(ZELQ_INT result)
{
    if (result == 0)
        showOutcome(tr("已拒绝"));
}

void KQ_Im_WSystemMsgGroupItem::slotAcceptRequestRst(ZELQ_INT result)
{
    if (result == 0)
        showOutcome(tr("已接受"));
}

void KQ_Im_WSystemMsgGroupItem::slotRejectRequestRst(ZELQ_INT result)
{
    if (result == 0)
        showOutcome(tr("已拒绝"));
}
