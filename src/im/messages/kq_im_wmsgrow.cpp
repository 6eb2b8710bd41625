/*
 * Builds a row with the sender's name above a body that stays hidden until a derived row gives it
 * text. Sender and side are taken from the message once, in the constructor.
 */
#include "kq_im_wmsgrow.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_model_immsgabstractdata.h"

#include <QLabel>
#include <QVBoxLayout>

KQ_IM_WMsgRow::KQ_IM_WMsgRow(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
    , m_senderLabel(new QLabel(this))
    , m_bodyLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_IM_WMsgRow"));
    // Names and texts come from other users: never read as markup.
    m_senderLabel->setTextFormat(Qt::PlainText);
    m_bodyLabel->setTextFormat(Qt::PlainText);
    m_bodyLabel->setWordWrap(true);
    m_senderLabel->setObjectName(QStringLiteral("m_perInfoLab"));
    m_bodyLabel->setObjectName(QStringLiteral("m_contentLab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setSpacing(2);
    layout->addWidget(m_senderLabel);
    layout->addWidget(m_bodyLabel);
    m_bodyLabel->hide();

    // m_isSend must be set before a derived row calls setBodyText, which picks the alignment from
    // it.
    if (const QSharedPointer<KQ_Model_ImMsgAbstractData> data = message()) {
        m_isSend = data->isSend() != 0;
        m_senderLabel->setText(data->sender());
        if (m_isSend)
            m_senderLabel->setAlignment(Qt::AlignRight);
    }
}

KQ_IM_WMsgRow::~KQ_IM_WMsgRow() = default;

QSharedPointer<KQ_Model_ImMsgAbstractData> KQ_IM_WMsgRow::message() const
{
    // Looked up anew on each call; the persistent index follows the row when others come or go,
    // and the cast gives null for item data of another type.
    return qSharedPointerObjectCast<KQ_Model_ImMsgAbstractData>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
}

void KQ_IM_WMsgRow::setBodyText(const QString& text)
{
    m_bodyLabel->setText(text);
    // An empty text hides the label again, so that it takes no room in the layout.
    m_bodyLabel->setVisible(!text.isEmpty());
    m_bodyLabel->setAlignment(m_isSend ? Qt::AlignRight : Qt::AlignLeft);
}
