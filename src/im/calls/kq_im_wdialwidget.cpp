/*
 * Lays out a telephone key pad, types its keys into a number field and reports the tone keys by
 * signal. The keys other than 0 share slotButtonValue, which reads the key from the sender's
 * "value" property; 0 works on press and release, with m_timer telling a short press from a long
 * one. Placement keeps the requested point in m_anchor, and the event filter on the parent uses it
 * to place the pad again after a resize.
 */
#include "kq_im_wdialwidget.h"

#include "kq_common_widgetgeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

KQ_IM_WDialWidget::KQ_IM_WDialWidget(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::SubWindow | Qt::FramelessWindowHint)
    , m_NumEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("KQ_IM_WDialWidget"));
    m_NumEdit->setObjectName(QStringLiteral("m_NumEdit"));
    // Read-only stops the user's typing, while insert still works from code, so the keys remain
    // the way in. Inserted text is checked by the validator, which therefore has to accept "+" as
    // well as the tone keys.
    m_NumEdit->setReadOnly(true);
    m_NumEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01234565789#*+]*")), m_NumEdit));
    setFocusProxy(m_NumEdit);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto key = [this, grid](const QString& name, int value, const QString& text, int row, int column) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setProperty("value", value);
        // The keys take no focus, so it stays with the number field, the pad's focus proxy.
        b->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(b, row, column);
        return b;
    };
    // Digits fill three rows of three: for 8, (8 - 1) / 3 gives row 2 and (8 - 1) % 3 gives column
    // 1. Row 3 is left for *, 0 and #.
    for (int n = 1; n <= 9; ++n) {
        QPushButton* b = key(QStringLiteral("ButtonData%1").arg(n), n, QString::number(n), (n - 1) / 3, (n - 1) % 3);
        connect(b, &QPushButton::clicked, this, &KQ_IM_WDialWidget::slotButtonValue);
    }
    // 0 is not connected to clicked, since that comes only on release and could not tell how long
    // the key was held.
    QPushButton* zero = key(QStringLiteral("ButtonData0"), 0, QStringLiteral("0"), 3, 1);
    connect(zero, &QPushButton::pressed, this, &KQ_IM_WDialWidget::slotPressed0);
    connect(zero, &QPushButton::released, this, &KQ_IM_WDialWidget::slotReleased0);
    connect(key(QStringLiteral("m_asteriskButton"), 10, QStringLiteral("*"), 3, 0), &QPushButton::clicked, this,
            &KQ_IM_WDialWidget::slotButtonValue);
    connect(key(QStringLiteral("m_poundButton"), 11, QStringLiteral("#"), 3, 2), &QPushButton::clicked, this,
            &KQ_IM_WDialWidget::slotButtonValue);

    auto* keyRow = new QHBoxLayout;
    keyRow->addSpacing(20);
    keyRow->addLayout(grid);
    keyRow->addSpacing(20);
    auto* numberRow = new QHBoxLayout;
    numberRow->addSpacing(20);
    numberRow->addWidget(m_NumEdit);
    numberRow->addSpacing(20);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 10, 10);
    column->setSpacing(0);
    column->addSpacing(20);
    column->addLayout(numberRow);
    column->addSpacing(9);
    column->addLayout(keyRow);
    column->addSpacing(20);

    connect(&m_timer, &QTimer::timeout, this, &KQ_IM_WDialWidget::slotTimeOutShowAdd);
}

KQ_IM_WDialWidget::~KQ_IM_WDialWidget() = default;

void KQ_IM_WDialWidget::clearNumber()
{
    m_NumEdit->clear();
}

void KQ_IM_WDialWidget::placeAt(QPoint at)
{
    // The point asked for is kept, not the corrected one, so that after the parent shrinks and
    // grows again the pad returns to where it was wanted.
    m_anchor = at;
    // The size must be settled first, because the fit below is computed from size().
    adjustSize();
    QRect bounds;
    if (QWidget* parent = parentWidget()) {
        // The parent's shadow margins are no place for keys.
        int l = 0, t = 0, r = 0, b = 0;
        getWidgetContentsMargins(parent, &l, &t, &r, &b);
        bounds = parent->rect().adjusted(l, t, -r, -b);
    } else if (const QScreen* screen = QGuiApplication::screenAt(at)) {
        bounds = screen->availableGeometry();
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        bounds = primary->availableGeometry();
    }
    // With a parent of 800 by 600 and margins of 10 on each side, the pad is kept within x and y
    // from 10, 780 wide and 580 high. Without valid bounds the point is used as it is.
    move(bounds.isValid() ? movedInside(QRect(at, size()), bounds).topLeft() : at);
    raise();
}

QString KQ_IM_WDialWidget::number() const
{
    return m_NumEdit->text();
}

void KQ_IM_WDialWidget::insertKey(const QString& text)
{
    m_NumEdit->insert(text);
    m_NumEdit->setFocus(Qt::OtherFocusReason);
}

// Works only as a slot of a key button: sender() supplies the value, and a call without a sender
// gives -1, which types nothing.
void KQ_IM_WDialWidget::slotButtonValue()
{
    const int value = sender() ? sender()->property("value").toInt() : -1;
    if (value >= 0 && value <= 9)
        m_NumEdit->insert(QString::number(value));
    else if (value == 10)
        m_NumEdit->insert(QStringLiteral("*"));
    else if (value == 11)
        m_NumEdit->insert(QStringLiteral("#"));
    m_NumEdit->setFocus(Qt::OtherFocusReason);
    emit sigDialButtonClicked(value);
}

void KQ_IM_WDialWidget::slotPressed0()
{
    m_timer.stop();
    m_timer.start(1000);
}

// A running timer means the key was held for less than 1000 ms. Released after 400 ms, it types
// and reports 0; released after 1500 ms, the timeout has already typed "+" and stopped the timer,
// so nothing more happens.
void KQ_IM_WDialWidget::slotReleased0()
{
    if (!m_timer.isActive())
        return;
    // A short press: the tone 0.
    insertKey(QStringLiteral("0"));
    m_timer.stop();
    emit sigDialButtonClicked(0);
}

void KQ_IM_WDialWidget::slotTimeOutShowAdd()
{
    // The timer repeats by default. Stopping it limits a long hold to one "+" and tells
    // slotReleased0 that the press is used up.
    m_timer.stop();
    insertKey(QStringLiteral("+"));
}

bool KQ_IM_WDialWidget::event(QEvent* event)
{
    // The filter moves along with the parent, so a former parent's resizes no longer place the
    // pad. The pointer is a QPointer and reads null if that parent has been destroyed.
    if (event->type() == QEvent::ParentChange) {
        if (m_watchedParent)
            m_watchedParent->removeEventFilter(this);
        m_watchedParent = parentWidget();
        if (m_watchedParent)
            m_watchedParent->installEventFilter(this);
    }
    if (event->type() == QEvent::WindowDeactivate) {
        emit sigWindowDeactivate();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

bool KQ_IM_WDialWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize && isVisible())
        placeAt(m_anchor);
    return KQ_Common_QssDialog::eventFilter(watched, event);
}
