#pragma once

#include <QObject>

class QPushButton;
class QWidget;
class KQ_Meeting_WCalendarDialog;

// The calendar popup beside a date field (booking form, editing window): it opens at the right of
// the field's calendar button; a click outside or Escape closes it, and a click on that button
// while it is open only closes it.
class KQ_Meeting_DatePicker : public QObject
{
    Q_OBJECT

public:
    KQ_Meeting_DatePicker(QPushButton* button, QWidget* field, QObject* parent);
    ~KQ_Meeting_DatePicker() override;

    KQ_Meeting_WCalendarDialog* calendar() const { return m_calendar; }
    // The button was clicked: opens the popup on today's month (closes it when open).
    void buttonClicked();
    // The popup lost activation: hidden.
    void deactivated();
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_button;
    QWidget* m_field;
    KQ_Meeting_WCalendarDialog* m_calendar;
};
