/*
 * Shows one stored group notice by taking its text apart. The constructor copies the record,
 * builds the widgets and hands over to showNotice, which splits the text at "||" and picks title,
 * note and state from fixed field positions. The state decides whether a result label or the two
 * disabled buttons are shown.
 */
#include "kq_history_wsystemmsggroupitem.h"

#include "kq_common_functions.h"
#include "kq_history_wsystemmsgitem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_History_WSystemMsgGroupItem::KQ_History_WSystemMsgGroupItem(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_History_WSystemMsgGroupItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wsystemmsggroupitem.qss")));
    // The record is read once, here; showNotice works from this copy and does not go back to the
    // model.
    KQ_History_WSystemMsgItem::recordOf(index, m_data, &m_total);
    m_midWidget = new QWidget(this);
    m_midWidget->setObjectName(QStringLiteral("m_midWidget"));
    m_labelType = plainTextLabel(m_midWidget, "m_labelType");
    m_labelTitlePng = plainTextLabel(m_midWidget, "m_labelTitlePng");
    m_labelTitle = plainTextLabel(m_midWidget, "m_labelTitle");
    m_labelTime = plainTextLabel(m_midWidget, "m_labelTime");
    m_labelNote = plainTextLabel(m_midWidget, "m_labelNote");
    m_labelAccepted = plainTextLabel(m_midWidget, "m_labelAccepted");
    m_btnAccept = new QPushButton(tr("接受"), m_midWidget);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setEnabled(false);
    m_btnNotAccept = new QPushButton(tr("拒绝"), m_midWidget);
    m_btnNotAccept->setObjectName(QStringLiteral("m_btnNotAccept"));
    m_btnNotAccept->setEnabled(false);
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_labelType);
    line->addStretch();
    line->addWidget(m_labelTime);
    auto* picture = new QVBoxLayout;
    picture->setSpacing(0);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(m_labelTitlePng, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(m_labelTitle);
    texts->addSpacing(5);
    texts->addWidget(m_labelNote);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(picture);
    body->addSpacing(12);
    body->addLayout(texts);
    body->addStretch();
    body->addWidget(m_btnAccept);
    body->addWidget(m_btnNotAccept);
    body->addWidget(m_labelAccepted);
    auto* mid = new QVBoxLayout(m_midWidget);
    mid->setSpacing(0);
    mid->setContentsMargins(8, 8, 8, 8);
    mid->setAlignment(Qt::AlignTop);
    mid->addLayout(line);
    mid->addSpacing(10);
    mid->addLayout(body);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_midWidget);
    showNotice();
}

KQ_History_WSystemMsgGroupItem::~KQ_History_WSystemMsgGroupItem() = default;

// Field 0 tells an invitation ("0") from a join request ("1"), field 2 is the title, field 3 the
// state and field 5 the name put before a request's note. For example "1||x||Chess||2||y||Ann"
// gives the title Chess, a note starting with Ann and, for state 2, the two buttons.
void KQ_History_WSystemMsgGroupItem::showNotice()
{
    // Empty fields are kept by the split, so positions hold: "0||||Chess||1" still has Chess as
    // field 2 and "1" as field 3.
    const QStringList parts = m_data.text.split(QStringLiteral("||"));
    // QStringList::value gives an empty string past the end, so a text with too few fields leaves
    // labels blank where at() would fail.
    const auto part = [&](int i) { return parts.value(i); };
    m_labelTime->setText(KQ_History_WSystemMsgItem::timeText(m_data));
    m_labelType->setText(tr("群验证消息"));
    QString state;
    if (part(0) == QLatin1String("0")) {
        m_labelTitle->setText(part(2));
        m_labelNote->setText(tr("管理员邀请您加入该群"));
        state = part(3);
    } else if (part(0) == QLatin1String("1")) {
        m_labelTitle->setText(part(2));
        // Both arguments go in at one pass, so percent signs in the stored name are not taken as
        // places to fill.
        m_labelNote->setText(QStringLiteral("%1 %2").arg(part(5), tr("请求加入该群")));
        state = part(3);
    } else {
        // An unknown first field, including that of an empty text, leaves title and note unset;
        // time and type are already in place.
        return;
    }
    // State "0" stands for accepted and "1" for refused; either way the answer label takes the
    // place of the buttons.
    if (state == QLatin1String("0") || state == QLatin1String("1")) {
        m_labelAccepted->setText(state == QLatin1String("0") ? tr("已接受") : tr("已拒绝"));
        m_btnAccept->hide();
        m_btnNotAccept->hide();
    } else if (state == QLatin1String("2")) {
        m_labelAccepted->hide();
        m_btnAccept->show();
        m_btnNotAccept->show();
    }
}

void KQ_History_WSystemMsgGroupItem::slotBtnAcceptClicked()
{
}

void KQ_History_WSystemMsgGroupItem::slotBtnNotAcceptClicked()
{
}
