#pragma once

#include "kq_common_qssdialog.h"

#include <QDate>
#include <QList>

class QLabel;
class QPushButton;
class KQ_Common_QssWidget;

// The month calendar beside the date fields of the booking form and the editing window: six weeks
// from Sunday, the day number in two large digits, the month name with the year, and buttons for
// the previous and next year and month. A click on a day of the shown month emits that date; the
// host writes it into its field and hides the popup. Days of other months are disabled.
class KQ_Meeting_WCalendarDialog : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WCalendarDialog(QWidget* parent = nullptr);
    ~KQ_Meeting_WCalendarDialog() override;

    // Shows the current month (KQ_Common_Clock) with today's day in the digits.
    void resetToToday();
    // Shows the month of a date with its day in the digits; an invalid date: resetToToday.
    void showMonthOf(const QDate& date);

    // The month and year title: the month's name, two blanks, the year ("三月  2026").
    static QString monthTitle(int year, int month);

signals:
    void sigDateSelect(const QDate& date);
    void sigWindowDeactivate();

public slots:
    void slotDoDaysClicked();
    void slotPreYear();
    void slotNextYear();
    void slotPreMonth();
    void slotNextMonth();

protected:
    bool event(QEvent* event) override;

private:
    void fillMonth(int year, int month);
    void markToday();
    void showDayDigits(int day);
    // After navigation: the new month, the digits, the look again, the title.
    void showShownMonth();

    QDate shownDate;
    int firstCell = 0;
    int shownDay = 0;

    KQ_Common_QssWidget* m_showDateInfo;
    QLabel* m_dayTens;
    QLabel* m_dayUnits;
    QPushButton* m_preYear;
    QPushButton* m_preMonth;
    QPushButton* m_nextMonth;
    QPushButton* m_nextYear;
    QLabel* m_showDate;
    QList<QPushButton*> m_cells;
};
