/*
 * Shows one of two centred labels in the same place: a link-like text that can be pressed, or a
 * plain message. showLink switches between them, and a press on the link label leaves the widget
 * as sigLinkActivated. The link label is visible at first and the message hidden.
 */
#include "kq_etpcontact_wcheckitemwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

KQ_EtpContact_WCheckItemWidget::KQ_EtpContact_WCheckItemWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_form(2)
    , m_layout(new QHBoxLayout(this))
    , m_linkLabel(new QLabel(this))
    , m_noResultLabel(new QLabel(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_linkLabel->setObjectName(QStringLiteral("m_resultLabel"));
    // Plain text holds no anchor, so QLabel does not report a link by itself. The underline and
    // the hand cursor only give the look, and mousePressEvent does the work.
    m_linkLabel->setTextFormat(Qt::PlainText);
    m_linkLabel->setText(tr("点击继续搜索企业通讯录"));
    QFont font = m_linkLabel->font();
    font.setUnderline(true);
    m_linkLabel->setFont(font);
    m_linkLabel->setCursor(Qt::PointingHandCursor);
    m_linkLabel->setAlignment(Qt::AlignCenter);
    m_noResultLabel->setObjectName(QStringLiteral("m_noResultLabel"));
    m_noResultLabel->setTextFormat(Qt::PlainText);
    m_noResultLabel->setText(tr("网络质量差，请稍候"));
    m_noResultLabel->setAlignment(Qt::AlignCenter);
    m_noResultLabel->hide();
    m_layout->addWidget(m_linkLabel);
    m_layout->addWidget(m_noResultLabel);
    // Qt fills the background before painting, so the table rows below do not show through the
    // band.
    setAutoFillBackground(true);
    connect(m_linkLabel, &QLabel::linkActivated, this, &KQ_EtpContact_WCheckItemWidget::slotLinkActivated);
}

KQ_EtpContact_WCheckItemWidget::~KQ_EtpContact_WCheckItemWidget() = default;

void KQ_EtpContact_WCheckItemWidget::setText(QString text)
{
    // Changes the message only; the link text stays as the constructor set it, and showLink(false)
    // is still needed to bring the message up.
    m_noResultLabel->setText(text);
}

QString KQ_EtpContact_WCheckItemWidget::text() const
{
    return m_noResultLabel->text();
}

void KQ_EtpContact_WCheckItemWidget::showLink(bool link)
{
    m_linkLabel->setVisible(link);
    m_noResultLabel->setVisible(!link);
}

bool KQ_EtpContact_WCheckItemWidget::isLinkShown() const
{
    // isHidden() looks at the label's own state, so the answer is right even while the band or its
    // parent is not on screen.
    return !m_linkLabel->isHidden();
}

// The check and delete forms have no buttons in this client; the slots still report the number.
void KQ_EtpContact_WCheckItemWidget::slotCheckButton()
{
    emit sigCheckNumber(m_number, false);
}

void KQ_EtpContact_WCheckItemWidget::slotDeleteButton()
{
    emit sigDelete(m_number);
}

void KQ_EtpContact_WCheckItemWidget::slotLinkActivated(QString link)
{
    emit sigLinkActivated(link);
}

void KQ_EtpContact_WCheckItemWidget::mousePressEvent(QMouseEvent* event)
{
    // The label's geometry and the event position are both in this widget's coordinates, so they
    // compare directly. A press beside the label, or while the message shows, emits nothing.
    if (!m_linkLabel->isHidden() && m_linkLabel->geometry().contains(event->position().toPoint()))
        emit sigLinkActivated(QString());
    KQ_Common_QssWidget::mousePressEvent(event);
}
