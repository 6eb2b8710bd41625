/*
 * Draws one month into a fixed grid of day buttons and turns a click back into a date. shownDate
 * holds the month on display, firstCell the grid position of its first day and shownDay the day in
 * the large digits; filling, navigation and clicks all work from these three. The constructor
 * leaves them unset, so resetToToday or showMonthOf has to run before the calendar is used. Each
 * redraw fills the cells first, then sets the digits, and applies the style sheet after both,
 * since the look depends on object names and properties.
 */
#include "kq_meeting_wcalendardialog.h"

#include "kq_common_clock.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kQss = QStringLiteral(":/qss/kq_meeting_wcalendardialog.qss");
// Six rows of seven. The longest case needs 7 leading cells and 31 days, 38 in all, so a month
// always fits.
constexpr int kCells = 42;

// Sets only a property for the style sheet to select on. The label keeps its old look until it is
// polished again, which the callers of showDayDigits see to.
void setDigit(QLabel* label, int digit)
{
    label->setProperty("showdaynum", QString::number(digit));
}

} // namespace

KQ_Meeting_WCalendarDialog::KQ_Meeting_WCalendarDialog(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_WCalendarDialog"));
    // A parentless sub-window would not be a window of its own: a frameless dialog instead.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_showDateInfo = new KQ_Common_QssWidget(this);
    m_showDateInfo->setObjectName(QStringLiteral("m_showDateInfo"));
    m_dayTens = new QLabel(m_showDateInfo);
    m_dayTens->setObjectName(QStringLiteral("m_showDayLeft"));
    m_dayUnits = new QLabel(m_showDateInfo);
    m_dayUnits->setObjectName(QStringLiteral("m_showDayLeft"));
    m_preYear = new QPushButton(m_showDateInfo);
    m_preYear->setObjectName(QStringLiteral("m_preYear"));
    m_preMonth = new QPushButton(m_showDateInfo);
    m_preMonth->setObjectName(QStringLiteral("m_preMonth"));
    m_nextMonth = new QPushButton(m_showDateInfo);
    m_nextMonth->setObjectName(QStringLiteral("m_nextMonth"));
    m_nextYear = new QPushButton(m_showDateInfo);
    m_nextYear->setObjectName(QStringLiteral("m_nextYear"));
    m_showDate = new QLabel(m_showDateInfo);
    m_showDate->setObjectName(QStringLiteral("m_showDate"));
    m_showDate->setAlignment(Qt::AlignCenter);

    auto* digits = new QHBoxLayout;
    digits->setSpacing(0);
    digits->setContentsMargins(76, 0, 81, 0);
    digits->addWidget(m_dayTens);
    digits->addWidget(m_dayUnits);
    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(0);
    navigation->setContentsMargins(8, 0, 8, 0);
    navigation->addWidget(m_preYear);
    navigation->addSpacing(1);
    navigation->addWidget(m_preMonth);
    navigation->addWidget(m_showDate);
    navigation->addWidget(m_nextMonth);
    navigation->addSpacing(1);
    navigation->addWidget(m_nextYear);
    auto* header = new QVBoxLayout(m_showDateInfo);
    header->setSpacing(0);
    header->setContentsMargins(10, 10, 10, 0);
    header->addSpacing(20);
    header->addLayout(digits);
    header->addSpacing(15);
    header->addLayout(navigation);
    header->addSpacing(11);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(10, 0, 10, 0);
    // The day names in the language of the month names above them.
    const QList<QPair<const char*, QString>> names{{"m_showSunday", tr("日")},   {"m_showMonday", tr("一")},
                                                    {"m_showTuesday", tr("二")}, {"m_showWednesday", tr("三")},
                                                    {"m_showThursday", tr("四")}, {"m_showFriday", tr("五")},
                                                    {"m_showSaturday", tr("六")}};
    // Column 0 is Sunday. fillMonth relies on this order when it uses the weekday number as a cell
    // position.
    for (int column = 0; column < names.size(); ++column) {
        auto* label = new QLabel(names.at(column).second, this);
        label->setObjectName(QLatin1String(names.at(column).first));
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
    }
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new QPushButton(this);
        cell->setFlat(true);
        cell->setObjectName(QStringLiteral("days"));
        // The cells share one object name, so slotDoDaysClicked tells them apart by this index. It
        // is the position in the grid, not a day number.
        cell->setProperty("dayvalue", i);
        connect(cell, &QPushButton::clicked, this, &KQ_Meeting_WCalendarDialog::slotDoDaysClicked);
        // Row 0 holds the day names, so cell 0 goes to row 1, column 0 and cell 41 to row 6,
        // column 6.
        grid->addWidget(cell, i / 7 + 1, i % 7);
        m_cells.append(cell);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_showDateInfo);
    layout->addSpacing(10);
    layout->addLayout(grid);
    layout->addSpacing(10);

    connect(m_preYear, &QPushButton::clicked, this, &KQ_Meeting_WCalendarDialog::slotPreYear);
    connect(m_nextYear, &QPushButton::clicked, this, &KQ_Meeting_WCalendarDialog::slotNextYear);
    connect(m_preMonth, &QPushButton::clicked, this, &KQ_Meeting_WCalendarDialog::slotPreMonth);
    connect(m_nextMonth, &QPushButton::clicked, this, &KQ_Meeting_WCalendarDialog::slotNextMonth);
    setStyleSheet(readTextFile(kQss));
}

KQ_Meeting_WCalendarDialog::~KQ_Meeting_WCalendarDialog() = default;

QString KQ_Meeting_WCalendarDialog::monthTitle(int year, int month)
{
    // The macro only marks the names for translation; tr() below looks them up on every call, so
    // the title follows the language installed at that time.
    static const char* const names[] = {QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "一月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "二月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "三月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "四月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "五月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "六月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "七月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "八月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "九月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "十月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "十一月"),
                                        QT_TRANSLATE_NOOP("KQ_Meeting_WCalendarDialog", "十二月")};
    // Keeps the array index within 0 to 11; a month outside 1 to 12 gives an empty title.
    if (month < 1 || month > 12)
        return QString();
    return tr(names[month - 1]) + QStringLiteral("  ") + QString::number(year);
}

void KQ_Meeting_WCalendarDialog::resetToToday()
{
    const QDate today = KQ_Common_Clock::today();
    // Both fields must be set before fillMonth, because markToday reads them at its end.
    shownDate = today;
    shownDay = today.day();
    fillMonth(today.year(), today.month());
    showDayDigits(shownDay);
    m_showDate->setText(monthTitle(today.year(), today.month()));
    applyQssFile(kQss, this);
}

void KQ_Meeting_WCalendarDialog::showMonthOf(const QDate& date)
{
    if (!date.isValid()) {
        resetToToday();
        return;
    }
    shownDate = date;
    shownDay = date.day();
    showShownMonth();
}

// Splits the day into tens and units: 23 gives 2 and 3, and 7 gives 0 and 7.
void KQ_Meeting_WCalendarDialog::showDayDigits(int day)
{
    setDigit(m_dayTens, day / 10);
    setDigit(m_dayUnits, day % 10);
}

// Lays out the end of the previous month, the whole month and the start of the next one. April
// 2026 begins on a Wednesday, so firstCell is 3: cells 0 to 2 show 29 to 31 of March, cells 3 to
// 32 show 1 to 30, and cells 33 to 41 show 1 to 9 of May.
void KQ_Meeting_WCalendarDialog::fillMonth(int year, int month)
{
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, which matches the columns for Monday to
    // Saturday. A month that begins on Sunday gets 7, so its first row is filled with days of the
    // previous month.
    firstCell = first.dayOfWeek();
    const QDate previous = month == 1 ? QDate(year - 1, 12, 1) : QDate(year, month - 1, 1);
    const int previousDays = previous.daysInMonth();
    for (int i = 0; i < kCells; ++i) {
        QPushButton* cell = m_cells.at(i);
        if (i < firstCell) {
            cell->setText(QString::number(previousDays - firstCell + i + 1));
            cell->setEnabled(false);
            cell->setObjectName(QStringLiteral("noselectdays"));
        } else if (i < firstCell + days) {
            cell->setText(QString::number(i - firstCell + 1));
            cell->setEnabled(true);
            // Every cell gets its name again on each fill, which also removes the "curdays" mark
            // left by the month shown before.
            cell->setObjectName(QStringLiteral("days"));
        } else {
            cell->setText(QString::number(i - firstCell - days + 1));
            cell->setEnabled(false);
            cell->setObjectName(QStringLiteral("noselectdays"));
        }
    }
    // Has to come after the loop, which would otherwise overwrite the mark, and after firstCell is
    // set.
    markToday();
}

// Marks the cell of shownDay, and only when the shown month is the current one by KQ_Common_Clock;
// in other months no cell is marked.
void KQ_Meeting_WCalendarDialog::markToday()
{
    const QDate today = KQ_Common_Clock::today();
    if (!shownDate.isValid() || shownDate.year() != today.year() || shownDate.month() != today.month())
        return;
    // shownDay may come from a longer month: 31 becomes 30 when April is shown. The shortened
    // value is stored, so the digits drawn after fillMonth agree with the mark. With firstCell 3
    // the marked cell is 3 + 30 - 1 = 32.
    shownDay = qMin(shownDay, shownDate.daysInMonth());
    const int index = firstCell + shownDay - 1;
    if (index >= 0 && index < kCells)
        m_cells.at(index)->setObjectName(QStringLiteral("curdays"));
}

void KQ_Meeting_WCalendarDialog::showShownMonth()
{
    fillMonth(shownDate.year(), shownDate.month());
    showDayDigits(shownDay);
    // A changed object name or property does not restyle a widget by itself, so the sheet is
    // applied only after the cells and digits have their new values.
    applyQssFile(kQss, this);
    m_showDate->setText(monthTitle(shownDate.year(), shownDate.month()));
}

void KQ_Meeting_WCalendarDialog::slotPreYear()
{
    // Navigation uses day 1 because the same day may not exist in the target month: 29 February
    // 2028 has no counterpart in 2027. shownDay keeps the day for the digits.
    const QDate date(shownDate.year() - 1, shownDate.month(), 1);
    // QDate has no year 0, so a step back from year 1 is invalid; the shown month then stays and
    // is only drawn again.
    if (date.isValid())
        shownDate = date;
    showShownMonth();
}

void KQ_Meeting_WCalendarDialog::slotNextYear()
{
    const QDate date(shownDate.year() + 1, shownDate.month(), 1);
    if (date.isValid())
        shownDate = date;
    showShownMonth();
}

void KQ_Meeting_WCalendarDialog::slotPreMonth()
{
    // January steps back to December of the year before, since QDate does not carry a month of 0
    // over into the previous year.
    const QDate date = shownDate.month() == 1 ? QDate(shownDate.year() - 1, 12, 1) : QDate(shownDate.year(), shownDate.month() - 1, 1);
    if (date.isValid())
        shownDate = date;
    showShownMonth();
}

void KQ_Meeting_WCalendarDialog::slotNextMonth()
{
    // December steps on to January of the following year, for the same reason as in slotPreMonth.
    const QDate date = shownDate.month() == 12 ? QDate(shownDate.year() + 1, 1, 1) : QDate(shownDate.year(), shownDate.month() + 1, 1);
    if (date.isValid())
        shownDate = date;
    showShownMonth();
}

void KQ_Meeting_WCalendarDialog::slotDoDaysClicked()
{
    const QObject* cell = sender();
    // sender() is null when the slot is called directly instead of through a cell's signal, and
    // then there is no cell to read.
    if (!cell || !shownDate.isValid())
        return;
    // Reverses the layout of fillMonth: with firstCell 3, cell 17 is day 15.
    const int day = cell->property("dayvalue").toInt() - firstCell + 1;
    showDayDigits(day);
    // Only the two digit labels changed, so they alone are polished again instead of applying the
    // whole sheet.
    for (QLabel* digit : {m_dayTens, m_dayUnits}) {
        digit->style()->unpolish(digit);
        digit->style()->polish(digit);
    }
    // Cells outside the month are disabled and send no clicks; the range test also keeps an
    // invalid date from being emitted.
    if (day >= 1 && day <= shownDate.daysInMonth())
        emit sigDateSelect(QDate(shownDate.year(), shownDate.month(), day));
}

bool KQ_Meeting_WCalendarDialog::event(QEvent* event)
{
    // Only reports that the window lost activation and hides nothing itself; the event still goes
    // on to the base class.
    if (event->type() == QEvent::WindowDeactivate)
        emit sigWindowDeactivate();
    return KQ_Common_QssDialog::event(event);
}
