/*
 * Builds one list row for a group-verification message and keeps its buttons in step with the
 * answer. The constructor takes the record from the model's item, looks up the message object by
 * its id, splits the content into fields and fills the labels from them. A click goes to m_answer,
 * while the row waits for the message object's result signal; a result of 0 swaps the buttons for
 * the outcome text. A message answered earlier gets that text straight from its state field.
 */
#include "kq_im_wsystemmsggroupitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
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
    // The result signals come from the message object, not from the copy in m_info. Without that
    // object the row stays blank: initUi() is skipped and the widget pointers stay null, so
    // nothing is connected to them.
    const QSharedPointer<XS_ImSystem> message = KQ_IM_NoticeSupport::systemMessage(m_info.stCommonInfo.msgId);
    if (!message)
        return;
    setObjectName(QStringLiteral("KQ_Im_WSystemMsgGroupItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wsystemmsggroupitem.qss")));
    initUi();

    // Positions used below: 0 kind, 2 title, 3 state, 5 requester's name, 6 requester's words.
    // value() gives an empty string for an absent position, so short content leaves labels empty.
    // For example "1", "x", "Chess", "2", "x", "user7", "hi" gives the title Chess, the note
    // "user7 申请加入该群", the line "附加信息：hi" and both buttons.
    const QStringList fields = KQ_IM_NoticeSupport::verificationFields(m_info.content);
    m_answer.read(message, fields);
    const QString kind = fields.value(0);
    QString title;
    QString note;
    if (kind == QLatin1String("0")) {
        title = fields.value(2);
        note = tr("管理员邀请您加入该群");
    } else if (kind == QLatin1String("1")) {
        title = fields.value(2);
        // One arg() call with both values fills the two places in a single pass, so a requester
        // called "%2" is shown as such; chained calls would put the second text into the name.
        note = QStringLiteral("%1 %2").arg(fields.value(5), tr("申请加入该群"));
        // What the requester wrote is what the administrator decides on: the toast showed it, so
        // does the row where the request is answered.
        const QString info = tr("附加信息：%1").arg(fields.value(6));
        m_labelAdditionalInfo->setFullText(info);
        m_labelAdditionalInfo->setToolTip(htmlToolTip(info));
        m_labelAdditionalInfo->show();
    }
    KQ_Common_MessageTime::show(m_labelTime, m_info.time);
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
        // Only a pending row listens for results, and only for the pair that fits its kind. Qt
        // drops the connections when either object is destroyed, so a deleted row gets no late
        // call.
        if (m_answer.isInvitation()) {
            connect(message.data(), &XS_ImSystem::sigAcceptInvitationRst, this, &KQ_Im_WSystemMsgGroupItem::slotAcceptInvitationRst);
            connect(message.data(), &XS_ImSystem::sigRejectInvitationRst, this, &KQ_Im_WSystemMsgGroupItem::slotRejectInvitationRst);
        } else {
            connect(message.data(), &XS_ImSystem::sigAcceptRequestRst, this, &KQ_Im_WSystemMsgGroupItem::slotAcceptRequestRst);
            connect(message.data(), &XS_ImSystem::sigRejectRequestRst, this, &KQ_Im_WSystemMsgGroupItem::slotRejectRequestRst);
        }
    }
}

KQ_Im_WSystemMsgGroupItem::~KQ_Im_WSystemMsgGroupItem() = default;

void KQ_Im_WSystemMsgGroupItem::initUi()
{
    const KQ_IM_NoticeSupport::RowFrame frame = KQ_IM_NoticeSupport::rowFrame(this, 8, 8, 8, 8);
    QWidget* panel = frame.panel;
    m_labelType = frame.type;
    m_labelType->setText(tr("群验证消息"));
    m_labelTime = frame.time;
    m_labelTitlePng = new QLabel(panel);
    m_labelTitlePng->setObjectName(QStringLiteral("m_labelTitlePng"));
    // The group's name and the requester's name come from other users.
    m_labelTitle = new QLabel(panel);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelNote = new QLabel(panel);
    m_labelNote->setObjectName(QStringLiteral("m_labelNote"));
    m_labelNote->setTextFormat(Qt::PlainText);
    m_labelAdditionalInfo = new KQ_Common_ElidedLabel(panel);
    m_labelAdditionalInfo->setObjectName(QStringLiteral("m_labelAdditionalInfo"));
    m_labelAdditionalInfo->hide();
    m_btnAccept = new QPushButton(tr("接受"), panel);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setFocusPolicy(Qt::NoFocus);
    m_btnNotAccept = new QPushButton(tr("拒绝"), panel);
    m_btnNotAccept->setObjectName(QStringLiteral("m_btnNotAccept"));
    m_btnNotAccept->setFocusPolicy(Qt::NoFocus);
    m_labelAccepted = new QLabel(panel);
    m_labelAccepted->setObjectName(QStringLiteral("m_labelAccepted"));

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(m_labelTitle);
    texts->addSpacing(5);
    texts->addWidget(m_labelNote);
    texts->addWidget(m_labelAdditionalInfo);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_labelTitlePng, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(texts);
    body->addStretch(1);
    // The buttons and the outcome label share the right end: a hidden widget takes no room in the
    // layout, so whichever is showing sits against the edge.
    body->addWidget(m_btnAccept);
    body->addWidget(m_btnNotAccept);
    body->addWidget(m_labelAccepted);
    frame.column->setAlignment(Qt::AlignTop);
    frame.column->addSpacing(10);
    frame.column->addLayout(body);

    connect(m_btnAccept, &QPushButton::clicked, this, &KQ_Im_WSystemMsgGroupItem::slotBtnAcceptClicked);
    connect(m_btnNotAccept, &QPushButton::clicked, this, &KQ_Im_WSystemMsgGroupItem::slotBtnNotAcceptClicked);
}

// Serves both a message already answered when the row is built and an answer confirmed later;
// initUi() must have run.
void KQ_Im_WSystemMsgGroupItem::showOutcome(const QString& text)
{
    m_btnAccept->hide();
    m_btnNotAccept->hide();
    m_labelAccepted->setText(text);
    m_labelAccepted->show();
}

// Changes nothing on the row itself; the text follows in slotAcceptInvitationRst() or
// slotAcceptRequestRst(), whichever the constructor connected.
void KQ_Im_WSystemMsgGroupItem::slotBtnAcceptClicked()
{
    m_answer.accept();
}

void KQ_Im_WSystemMsgGroupItem::slotBtnNotAcceptClicked()
{
    m_answer.refuse();
}

// A result other than 0 leaves the row as it is, with both buttons still showing.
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
