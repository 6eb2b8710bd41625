/*
 * Sets the department tree and a grey line side by side with no gaps and passes the tree's two
 * signals on unchanged. It keeps no choice of its own; whoever needs the tree's state asks the
 * tree.
 */
#include "kq_etpcontact_wstructwidget.h"

#include "kq_common_functions.h"
#include "kq_etpcontact_wstructview.h"

#include <QHBoxLayout>
#include <QPalette>

KQ_EtpContact_WStructWidget::KQ_EtpContact_WStructWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_structView(new KQ_EtpContact_WStructView(nullptr))
    , m_vlineLab(new QWidget(this))
{
    setObjectName(QStringLiteral("KQ_EtpContact_WStructWidget"));
    m_structView->setObjectName(QStringLiteral("m_structview"));
    m_vlineLab->setObjectName(QStringLiteral("m_vlineLab"));
    QPalette palette = m_vlineLab->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(179, 179, 179));
    m_vlineLab->setPalette(palette);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // line would not show the grey set above.
    m_vlineLab->setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tree was created without a parent; the layout gives it to this widget, which then
    // deletes it.
    layout->addWidget(m_structView);
    layout->addWidget(m_vlineLab);
    applyQssFile(QStringLiteral(":/qss/kq_etpcontact_wstructwidget.qss"), this);
    connect(m_structView, &KQ_EtpContact_WStructView::sigSearchEabContacts, this, &KQ_EtpContact_WStructWidget::sigSearchEabContacts);
    connect(m_structView, &KQ_EtpContact_WStructView::sigShowDepartment, this, &KQ_EtpContact_WStructWidget::sigShowDepartment);
}

KQ_EtpContact_WStructWidget::~KQ_EtpContact_WStructWidget() = default;
