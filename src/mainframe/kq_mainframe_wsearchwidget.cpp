/*
 * Fills itself with the page that the search factory creates and relays search text and key events
 * to it through this widget's own signals; without a factory or a page it stays empty and connects
 * nothing.
 */
#include "kq_mainframe_wsearchwidget.h"

#include "kq_common_mvdfactory.h"

#include <QKeyEvent>
#include <QVBoxLayout>

KQ_MainFrame_WSearchWidget::KQ_MainFrame_WSearchWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KQ_MainFrame_WSearchWidget"));
    m_vlSearch = new QVBoxLayout(this);
    m_vlSearch->setObjectName(QStringLiteral("m_vlSearch"));
    m_vlSearch->setContentsMargins(0, 0, 0, 0);
    m_vlSearch->setSpacing(0);

    m_factory = KQ_Common_MVDFactory::findObject(QStringLiteral("searchViewFactory"));
    if (m_factory)
        m_resultPage = m_factory->createCompsiteView(this);
    if (m_resultPage) {
        m_vlSearch->addWidget(m_resultPage);
        // Connected by name because the page is known here only as a QWidget, so a slot it lacks
        // shows up at run time, not when compiling.
        connect(this, SIGNAL(sigSearchChange(const QString&)), m_resultPage, SLOT(slotSearchChange(const QString&)), Qt::QueuedConnection);
        connect(this, SIGNAL(sigKeyPressEvent(QKeyEvent *)), m_resultPage, SLOT(keyPressEvent(QKeyEvent *)), Qt::DirectConnection);
    }
}

KQ_MainFrame_WSearchWidget::~KQ_MainFrame_WSearchWidget() = default;

QWidget* KQ_MainFrame_WSearchWidget::resultPage() const
{
    return m_resultPage.data();
}

void KQ_MainFrame_WSearchWidget::slotSearchChange(QString text)
{
    emit sigSearchChange(text);
}
