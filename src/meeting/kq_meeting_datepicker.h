#pragma once

#include <QObject>

class QPushButton;
class QWidget;
class KQ_Meeting_WCalendarDialog;

// The calendar popup beside a date field (booking form, editing window): it opens at the right of
// the field's calendar button, and a click on that button while it is open only closes it.
class KQ_Meeting_DatePicker : public QObject
{
    Q_OBJECT

public:
    KQ_Meeting_DatePicker(QPushButton* button, QWidget* field, QObject* parent);
    ~KQ_Meeting_DatePicker() override;

    KQ_Meeting_WCalendarDialog* calendar() const { return m_calendar; }
    // The button was clicked: opens the popup on today's month, unless this click closed it.
    void buttonClicked();
    // The popup lost activation: hidden; a pointer on the button marks the click that follows.
    void deactivated();
    void hide();

private:
    QPushButton* m_button;
    QWidget* m_field;
    KQ_Meeting_WCalendarDialog* m_calendar;
    bool m_closedByButton = false;
};
