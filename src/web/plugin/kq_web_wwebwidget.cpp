/*
 * Builds the web window and carries an address from opening to clean-up. slotOpenUrl records the
 * address and starts the load. The title bar's close button and the page's own close request both
 * end in close(), which deletes the window, and the destructor then passes the recorded address to
 * the host. The page works on the profile it is given, which must outlive the window.
 */
#include "kq_web_wwebwidget.h"

#include "kq_common_wtitlebar.h"
#include "kq_web_webpage.h"
#include "kq_web_wwebview.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

// initUi comes first because slotOpenUrl loads into the view it makes. An empty address loads
// nothing, which lets the factory set the page's language before it opens the real one.
KQ_Web_WWebWidget::KQ_Web_WWebWidget(QWebEngineProfile* profile, QString address, bool scrollBars, int borderWidth,
                                     QObject* host, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_scrollBars(scrollBars)
    , m_host(host)
{
    setObjectName(QStringLiteral("KQ_Web_WWebWidget"));
    initUi(profile, borderWidth);
    slotOpenUrl(address);
}

KQ_Web_WWebWidget::~KQ_Web_WWebWidget()
{
    // Called by name, so the host needs an invokable slotClearCookie(QString) but no type known
    // here. The direct call returns before m_currentUrl is destroyed; a host that is already gone
    // has turned the QPointer null and is skipped.
    if (m_host)
        QMetaObject::invokeMethod(m_host.data(), "slotClearCookie", Qt::DirectConnection, Q_ARG(QString, m_currentUrl));
}

void KQ_Web_WWebWidget::initUi(QWebEngineProfile* profile, int borderWidth)
{
    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("m_titleBar"));
    m_space = new KQ_Common_QssWidget(this);
    m_space->setObjectName(QStringLiteral("m_space"));
    m_space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    // Markup in a title shows as typed instead of being rendered.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_divideLine = new QLabel(this);
    m_divideLine->setObjectName(QStringLiteral("m_divideLine"));
    m_webView = new KQ_Web_WWebView(this);
    m_webView->setObjectName(QStringLiteral("m_webView"));
    m_page = new KQ_Web_WebPage(profile, m_scrollBars, m_webView);
    m_webView->setPage(m_page);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(4);
    column->addWidget(m_titleBar);
    column->addWidget(m_space);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addSpacing(25);
    titleRow->addWidget(m_titleLabel);
    titleRow->addLayout(column);

    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
    main->addLayout(titleRow);
    main->addWidget(m_divideLine);
    main->addWidget(m_webView, 1);

    setWindowFlags(Qt::FramelessWindowHint);
    setResizableByMouseDrag(true);
    // close() deletes the window, so it must be made with new and not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // Never less than the size just set: with a hint below 900 by 640, a 1920 by 1080 screen
        // puts the window at 510, 220.
        const QSize hint = sizeHint().expandedTo(size());
        move((desktop.width() - hint.width()) / 2, (desktop.height() - hint.height()) / 2);
    }

    connect(m_page, &QWebEnginePage::windowCloseRequested, this, &KQ_Web_WWebWidget::slotWindowCloseRequested);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &KQ_Web_WWebWidget::slotWindowCloseRequested);
    connect(m_webView, &QWebEngineView::loadFinished, this, &KQ_Web_WWebWidget::slotLoadFinished);
}

void KQ_Web_WWebWidget::setTitle(QString title)
{
    setWindowTitle(title);
    m_titleLabel->setText(title);
}

QString KQ_Web_WWebWidget::currentUrl() const
{
    return m_currentUrl;
}

KQ_Web_WebPage* KQ_Web_WWebWidget::page() const
{
    return m_page;
}

void KQ_Web_WWebWidget::slotOpenUrl(QString address)
{
    if (!m_webView || address.isEmpty())
        return;
    // User info and query can carry credentials, so the log line goes without them; the load still
    // uses the full address.
    qDebug() << "load url : " << QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    // Links followed inside the page do not change this: it stays the last address opened through
    // this slot.
    m_currentUrl = address;
    m_webView->load(QUrl(address));
}

void KQ_Web_WWebWidget::slotWindowCloseRequested()
{
    close();
}

void KQ_Web_WWebWidget::slotLoadFinished(bool ok)
{
    if (ok)
        qDebug() << "load successfully !";
    else
        qDebug() << "load failed !";
}

void KQ_Web_WWebWidget::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    KQ_Common_QssWindow::mousePressEvent(event);
}

void KQ_Web_WWebWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    KQ_Common_QssWindow::mouseMoveEvent(event);
}

void KQ_Web_WWebWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    KQ_Common_QssWindow::mouseReleaseEvent(event);
}

void KQ_Web_WWebWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // update() only schedules a paint; repaint() draws at once, without waiting for the event
        // loop.
        update();
        repaint();
    }
    KQ_Common_QssWindow::changeEvent(event);
}
