/*
 * Draws a stored contact card as a small framed panel under the usual header. setupUi places the
 * frame, title and fields at fixed pixel positions inside m_widget, with no layout there, and only
 * the header and the card as a whole go into the row's layout. initData then writes the captions
 * and passes the stored text to setCardText, which splits it into name and number. Both values go
 * through showField, which keeps a field's text and its tool tip in step.
 */
#include "kq_history_vcardmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_history_textmsg.h"
#include "kq_model_historymsgitemdata.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The widget is a child of parent, which owns it and to which the geometry is relative.
template <class T>
T* placed(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

// The card's fields have a fixed width: a longer name or number ends in "…" (whole in the tool
// tip) instead of being cut mid-letter at the card's edge.
KQ_Common_ElidedLabel* valueLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new KQ_Common_ElidedLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    label->setGeometry(geometry);
    return label;
}

void showField(KQ_Common_ElidedLabel* label, const QString& text)
{
    label->setFullText(text);
    label->setToolTip(htmlToolTip(text));
}

} // namespace

// The row width is not used, since the card's parts have fixed positions. Without a message no
// labels are made.
KQ_History_VcardMsg::KQ_History_VcardMsg(const QModelIndex& index, int, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    if (!KQ_History_RowParts::messageOf(index, historyData)) {
        qDebug() << "KQ_History_VcardMsg::KQ_History_VcardMsg" << "isNULL";
        return;
    }
    m_isSend = historyData.isSend != 0;
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_vcardmsg.qss")));
    setupUi();
}

KQ_History_VcardMsg::~KQ_History_VcardMsg() = default;

void KQ_History_VcardMsg::setupUi()
{
    setAutoFillBackground(true);
    m_perInfoLab = KQ_History_RowParts::headerLabel(this, "m_perInfoLab");

    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("m_widget"));
    m_leftPicLab = placed<QLabel>(m_widget, "m_leftPicLab", QRect(0, 0, 10, 96));
    m_leftPicLab->setScaledContents(true);
    m_leftPicLab->setPixmap(QPixmap(QStringLiteral(":/image/history/g-vcard-left-border.png")));
    // The parts share one grid: left border 0 to 10, middle 10 to 210, right border 210 to 220.
    m_rightPicLab = placed<QLabel>(m_widget, "m_rightPicLab", QRect(210, 0, 10, 96));
    m_rightPicLab->setScaledContents(true);
    m_rightPicLab->setPixmap(QPixmap(QStringLiteral(":/image/history/g-vcard-right-border.png")));
    m_titleLab = placed<QLabel>(m_widget, "m_titleLab", QRect(10, 0, 200, 30));
    m_wmborder = placed<QWidget>(m_widget, "m_wmborder", QRect(5, 29, 214, 2));
    // Starts at 31, where the 2 px border line at 29 ends; its children's positions count from its
    // own corner, so a field at x 88 stands at 98 in the card.
    m_wbottom = placed<QWidget>(m_widget, "m_wbottom", QRect(10, 31, 200, 64));
    m_vcardPicLab = placed<QLabel>(m_wbottom, "m_vcardPicLab", QRect(4, 10, 33, 33));
    m_vcardPicLab->setPixmap(QPixmap(QStringLiteral(":image/history/a-pi-smallavanta-vcard.png")));
    m_nameLab = placed<QLabel>(m_wbottom, "m_nameLab", QRect(47, 10, 38, 20));
    m_nameEdit = valueLabel(m_wbottom, "m_nameEdit", QRect(88, 10, 112, 20));
    m_numberLab = placed<QLabel>(m_wbottom, "m_numberLab", QRect(47, 30, 38, 20));
    m_numberEdit = valueLabel(m_wbottom, "m_numberEdit", QRect(88, 30, 112, 20));

    QHBoxLayout* line = KQ_History_RowParts::spacerLine(m_widget, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 5);
    layout->addWidget(m_perInfoLab);
    layout->addLayout(line);
    // Comes last, since it writes to the labels made above.
    initData();
}

void KQ_History_VcardMsg::initData()
{
    m_perInfoLab->setText(KQ_History_TextMsg::senderName(historyData) + QLatin1String("  ") + KQ_History_RowTime::fullTime(historyData.time));
    m_titleLab->setText(tr("名片"));
    m_nameLab->setText(tr("姓名"));
    m_numberLab->setText(tr("电话"));
    setCardText(historyData.text);
}

void KQ_History_VcardMsg::setCardText(const QString& text)
{
    if (text.isEmpty()) {
        showField(m_nameEdit, tr("未知"));
        showField(m_numberEdit, tr("未知"));
        return;
    }
    const QStringList parts = text.split(QStringLiteral("||"));
    // Only the first two parts are shown: "A||1||B" gives name A and number 1. Text without "||"
    // writes neither field.
    if (parts.size() >= 2) {
        showField(m_nameEdit, parts.at(0));
        showField(m_numberEdit, parts.at(1));
    }
}
