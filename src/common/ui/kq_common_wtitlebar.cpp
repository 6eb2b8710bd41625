#include "kq_common_wtitlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "kq_common_wspacer.h"

KQ_Common_WTitleBar::KQ_Common_WTitleBar(QWidget* parent, int buttonMask, int type)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_buttonMask(buttonMask)
    , m_layout(nullptr)
    , m_leftSpace(nullptr)
    , m_logoSpace(nullptr)
    , m_centerSpace(nullptr)
    , m_minBtnSpace(nullptr)
    , m_maxSpace(nullptr)
    , m_rightSpace(nullptr)
    , m_logoLable(nullptr)
    , m_titleLable(nullptr)
    , m_minButton(nullptr)
    , m_maxButton(nullptr)
    , m_closeButton(nullptr)
    , m_dragPoint(0, 0)
    , m_type(type)
{
    initUi();
}

KQ_Common_WTitleBar::~KQ_Common_WTitleBar() = default;

void KQ_Common_WTitleBar::initUi()
{
    setObjectName(QStringLiteral("KQ_Common_WTitleBar"));

    if (m_buttonMask & LogoLabel) {
        m_logoLable = new QLabel(this);
        m_logoLable->setObjectName(QStringLiteral("m_logoLable"));
    }
    if (m_buttonMask & TitleLabel) {
        m_titleLable = new QLabel(this);
        m_titleLable->setObjectName(QStringLiteral("m_titleLable"));
        // Titles can carry names from outside.
        m_titleLable->setTextFormat(Qt::PlainText);
    }
    if (m_buttonMask & MinButton) {
        m_minButton = new QPushButton(this);
        m_minButton->setObjectName(QStringLiteral("m_minButton"));
        m_minButton->setProperty("mintype", m_type);
        connect(m_minButton, &QPushButton::clicked, this, &KQ_Common_WTitleBar::sigShowMin);
    }
    if (m_buttonMask & MaxButton) {
        m_maxButton = new QPushButton(this);
        m_maxButton->setObjectName(QStringLiteral("m_maxButton"));
        m_maxButton->setProperty("maxtype", m_type);
        m_maxButton->setCheckable(true);
        m_maxButton->setChecked(true);
        connect(m_maxButton, &QPushButton::clicked, this, &KQ_Common_WTitleBar::slotMaxButtonClicked);
    }
    if (m_buttonMask & CloseButton) {
        m_closeButton = new QPushButton(this);
        m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
        m_closeButton->setProperty("closetype", m_type);
        connect(m_closeButton, &QPushButton::clicked, this, &KQ_Common_WTitleBar::sigClose);
    }
    // In a dialog the title buttons would otherwise be default buttons: Enter in a field would
    // close or minimise the dialog instead of confirming it.
    for (QPushButton* button : {m_minButton, m_maxButton, m_closeButton})
        if (button)
            button->setAutoDefault(false);

    const auto makeSpace = [this](const char* name) {
        auto* space = new KQ_Common_WSpacer(this);
        space->setObjectName(QLatin1String(name));
        return space;
    };
    m_leftSpace = makeSpace("m_leftSpace");
    m_logoSpace = makeSpace("m_logoSpace");
    m_centerSpace = makeSpace("m_centerSpace");
    m_minBtnSpace = makeSpace("m_minBtnSpace");
    m_maxSpace = makeSpace("m_maxSpace");
    m_rightSpace = makeSpace("m_rightSpace");

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_leftSpace);
    if (m_logoLable)
        m_layout->addWidget(m_logoLable);
    m_layout->addWidget(m_logoSpace);
    m_logoSpace->setVisible(m_logoLable != nullptr);
    if (m_titleLable)
        m_layout->addWidget(m_titleLable);
    m_layout->addWidget(m_centerSpace);
    if (m_minButton) {
        m_layout->addWidget(m_minButton);
        m_minButton->setToolTip(tr("最小化"));
    }
    m_layout->addWidget(m_minBtnSpace);
    m_minBtnSpace->setVisible(m_minButton != nullptr);
    if (m_maxButton) {
        m_layout->addWidget(m_maxButton);
        m_maxButton->setToolTip(tr("最大化"));
    }
    m_layout->addWidget(m_maxSpace);
    m_maxSpace->setVisible(m_maxButton != nullptr);
    if (m_closeButton) {
        m_layout->addWidget(m_closeButton);
        m_closeButton->setToolTip(tr("关闭"));
    }
    m_layout->addWidget(m_rightSpace);

    for (QWidget* w : {static_cast<QWidget*>(m_logoLable), static_cast<QWidget*>(m_titleLable),
                       static_cast<QWidget*>(m_leftSpace), static_cast<QWidget*>(m_logoSpace),
                       static_cast<QWidget*>(m_centerSpace), static_cast<QWidget*>(m_minBtnSpace),
                       static_cast<QWidget*>(m_maxSpace), static_cast<QWidget*>(m_rightSpace)}) {
        if (w)
            w->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* order[3];
    int count = 0;
    for (QWidget* w : {static_cast<QWidget*>(m_minButton), static_cast<QWidget*>(m_maxButton),
                       static_cast<QWidget*>(m_closeButton)}) {
        if (w)
            order[count++] = w;
    }
    setTabOrders(order, count);
}

void KQ_Common_WTitleBar::setTitle(QString title)
{
    if (!m_titleLable)
        return;
    m_titleLable->setText(title);
    m_titleLable->adjustSize();
}

void KQ_Common_WTitleBar::slotSetMaxState(bool Maximized)
{
    if (!m_maxButton)
        return;
    m_maxButton->setChecked(!Maximized);
    m_maxButton->setToolTip(Maximized ? tr("还原") : tr("最大化"));
}

void KQ_Common_WTitleBar::slotMaxButtonClicked()
{
    if (!m_maxButton)
        return;
    if (m_maxButton->isChecked())
        emit sigShowNormal();
    else
        emit sigShowMax();
    // The button shows what the window became: a window that keeps its size keeps the
    // maximise look.
    slotSetMaxState(window()->isMaximized());
}

void KQ_Common_WTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragPoint = event->globalPosition().toPoint();
        event->accept();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Common_WTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && m_dragPoint != QPoint(0, 0)) {
        const QPoint global = event->globalPosition().toPoint();
        const QPoint distance = global - m_dragPoint;
        if (parentWidget())
            emit sigMove(distance);
        else
            slotMove(distance);
        m_dragPoint = global;
        event->accept();
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}

void KQ_Common_WTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragPoint != QPoint(0, 0)) {
        m_dragPoint = QPoint(0, 0);
        event->accept();
    }
    KQ_Common_QssWidget::mouseReleaseEvent(event);
}

void KQ_Common_WTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_maxButton)
        m_maxButton->click();
    KQ_Common_QssWidget::mouseDoubleClickEvent(event);
}
