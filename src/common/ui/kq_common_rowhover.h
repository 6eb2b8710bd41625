#pragma once

#include <QObject>
#include <QPointer>

class KQ_Common_AbstractItemWidget;
class QPoint;
class QWidget;

// Which list row shows its hover controls (a call button, a mark): only the one under the
// pointer, in every list at once. Rows report the pointer entering and leaving. A menu, a
// dialog or a window opened from a row can take the pointer away without the row ever being
// told that it left, so while a row is hovered the pointer's other moves are watched too: the
// pointer entering or moving over another widget ends the hover, and after a popup or window
// change the row keeps it only when it is still the widget under the pointer.
class KQ_Common_RowHover : public QObject
{
    Q_OBJECT
public:
    static void entered(KQ_Common_AbstractItemWidget* row);
    static void left(KQ_Common_AbstractItemWidget* row);
    // The row is going: it is forgotten without being told (its controls go with it).
    static void forget(KQ_Common_AbstractItemWidget* row);
    // The row that shows its hover controls now; null when none does.
    static KQ_Common_AbstractItemWidget* hoveredRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KQ_Common_RowHover(QObject* parent = nullptr);
    static KQ_Common_RowHover* tracker();
    void setRow(KQ_Common_AbstractItemWidget* row);
    // Ends the hover unless the row is the widget under the pointer (or holds it).
    void checkPointer();
    bool holds(const QObject* widget) const;
    // Whether the pointer, at that place on the screen, over the window of the widget or window
    // told of it, is on the row.
    bool covers(const QObject* receiver, const QPoint& global) const;
    void queueCheck();

    QPointer<KQ_Common_AbstractItemWidget> m_row;
    bool m_checkQueued = false;
};
