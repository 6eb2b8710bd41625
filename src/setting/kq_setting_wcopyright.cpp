/*
 * Shows the terms of service in a frameless, read-only window. initUi builds the widgets, takes
 * the path and the application name from the settings, and fills the view with what termsText
 * returns. An event filter keeps key presses from the text view, and the mouse handlers pass their
 * events to m_drag before the base class. The title bar only hides the window, so the object lives
 * on until it is closed or deleted.
 */
#include "kq_setting_wcopyright.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wtitlebar.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

KQ_Setting_WCopyRight::KQ_Setting_WCopyRight(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WCopyRight"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wcopyright.qss")));
    initUi();
}

KQ_Setting_WCopyRight::~KQ_Setting_WCopyRight() = default;

// Replacement works on the raw file text before it is parsed as HTML, so it also reaches into the
// markup, and it is case-sensitive.
QString KQ_Setting_WCopyRight::termsText(const QString& path, const QString& appName)
{
    QFile file(path);
    // An empty path returns before any attempt to open the file.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    // Decodes the file as UTF-8, independent of the system's locale.
    stream.setEncoding(QStringConverter::Utf8);
    QString text = stream.readAll();
    if (appName != QLatin1String("Ferlo"))
        text.replace(QStringLiteral("KQ"), appName);
    return text;
}

void KQ_Setting_WCopyRight::initUi()
{
    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("m_titleBar"));
    m_space = new KQ_Common_QssWidget(this);
    m_space->setObjectName(QStringLiteral("m_space"));
    m_space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_divideLine = new QLabel(this);
    m_divideLine->setObjectName(QStringLiteral("m_divideLine"));
    m_noteEdit = new QTextEdit(this);
    m_noteEdit->setObjectName(QStringLiteral("m_noteEdit"));
    m_noteEdit->setReadOnly(true);
    m_noteEdit->setContextMenuPolicy(Qt::NoContextMenu);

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
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(titleRow);
    main->addWidget(m_divideLine);
    main->addWidget(m_noteEdit, 1);

    // Replaces the window flags as a whole. Without a system frame there is no native title bar,
    // hence the buttons in m_titleBar and the dragging through m_drag.
    setWindowFlags(Qt::FramelessWindowHint);
    setResizableByMouseDrag(true);
    // Takes effect on close() only. The title bar's close button is connected to hide() below,
    // which leaves the object alive.
    setAttribute(Qt::WA_DeleteOnClose);
    m_noteEdit->installEventFilter(this);

    connect(m_titleBar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::hide);

    setWindowTitle(tr("服务条款"));
    m_titleLabel->setText(tr("服务条款"));

    // Without a settings object both stay empty, and termsText then returns an empty text, so the
    // window opens with a blank view.
    QString path;
    QString appName;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting()) {
        path = setting->getCopyRightPath();
        appName = setting->getAppName();
    }
    m_noteEdit->setHtml(termsText(path, appName));
    // The text view takes ownership of the new bar and deletes the one it had.
    m_noteEdit->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_noteEdit));
    resize(640, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres with the size set just above: in an available area of 1920 by 1040 at 0,0, a
        // window of 640 by 560 goes to 640,240. Adding x() and y() allows for a taskbar at the
        // left or top.
        const QRect desktop = screen->availableGeometry();
        move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    }
}

// Returning true keeps the press from the text view, so keys neither scroll nor copy. ignore()
// marks it as unhandled, which lets Qt offer it to the parent widget. Mouse and wheel events pass
// through.
bool KQ_Setting_WCopyRight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_noteEdit && event->type() == QEvent::KeyPress) {
        event->ignore();
        return true;
    }
    return KQ_Common_QssWindow::eventFilter(watched, event);
}

void KQ_Setting_WCopyRight::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    KQ_Common_QssWindow::mousePressEvent(event);
}

void KQ_Setting_WCopyRight::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    KQ_Common_QssWindow::mouseMoveEvent(event);
}

void KQ_Setting_WCopyRight::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    KQ_Common_QssWindow::mouseReleaseEvent(event);
}

void KQ_Setting_WCopyRight::changeEvent(QEvent* event)
{
    // repaint() draws a visible window at once, while update() alone would wait for the event
    // loop.
    if (event->type() == QEvent::WindowStateChange) {
        update();
        repaint();
    }
    KQ_Common_QssWindow::changeEvent(event);
}
