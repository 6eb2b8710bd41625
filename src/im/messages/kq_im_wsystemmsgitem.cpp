/*
 * Builds a read-only list row that shows an announcement's time and text. The constructor lays out
 * the widgets first, then copies the record from the model's item and fills them in. A record of
 * another type, or an item of another class, leaves the text and time blank.
 */
#include "kq_im_wsystemmsgitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_common_textbrowser.h"
#include "kq_im_noticesupport.h"
#include "kq_model_immsgsysmsgitemdata.h"

#include <QLabel>
#include <QVBoxLayout>

KQ_Im_WSystemMsgItem::KQ_Im_WSystemMsgItem(QModelIndex index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_Im_WSystemMsgItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wsystemmsgitem.qss")));
    // Has to come before the record is used: the lines below write through the label pointers that
    // it sets.
    initUi();
    if (const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSysMsgItemData>(KQ_Common_AbstractItemModel::itemDataOf(index)))
        m_info = data->systemInfo();
    if (m_info.iSystemType == EN_SYSTEM_MSG_SYSTEM || m_info.iSystemType == EN_SYSTEM_MSG_ENTERPRISE) {
        m_labelType->setText(m_info.iSystemType == EN_SYSTEM_MSG_SYSTEM ? tr("系统公告") : tr("企业公告"));
        // The server's text, shown as it was written: never read as markup.
        m_textBrowerNote->setPlainText(m_info.content);
        KQ_Common_MessageTime::show(m_labelTime, m_info.time);
    }
    // m_labelTitle belongs to no layout, so if it were visible it would lie over the row's top
    // left corner.
    m_labelTitle->hide();
    m_labelType->hide();
}

KQ_Im_WSystemMsgItem::~KQ_Im_WSystemMsgItem() = default;

void KQ_Im_WSystemMsgItem::initUi()
{
    const KQ_IM_NoticeSupport::RowFrame frame = KQ_IM_NoticeSupport::rowFrame(this, 8, 8, 8, 10);
    m_labelType = frame.type;
    m_labelTime = frame.time;
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_textBrowerNote = new KQ_Common_TextBrowser(frame.panel);
    m_textBrowerNote->setObjectName(QStringLiteral("m_textBrowerNote"));
    // The text browser is made to look and act like a plain label: no scroll bars, frame or focus.
    // NoContextMenu passes a right click's menu request on to the parent widget.
    m_textBrowerNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowerNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowerNote->setFrameShape(QFrame::NoFrame);
    m_textBrowerNote->setFrameShadow(QFrame::Plain);
    m_textBrowerNote->setFocusPolicy(Qt::NoFocus);
    m_textBrowerNote->setContextMenuPolicy(Qt::NoContextMenu);
    frame.column->addWidget(m_textBrowerNote, 1);
}
