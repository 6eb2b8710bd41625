/*
 * Fills the two duration combos and keeps 23 hours and 50 minutes from being picked together. Each
 * row carries its number as item data, so reading and selecting work on values, not on translated
 * text. The click handlers read the other combo and trim or restore the last row of the clicked
 * one, which relies on the ascending rows from 0 that the fill methods leave.
 */
#include "kq_meeting_durationcombos.h"

#include "kq_common_wcombobox.h"

namespace {
constexpr int kHourRows = 24;
constexpr int kMinuteRows = 6;
} // namespace

QString KQ_Meeting_DurationCombos::hourText(int hours)
{
    return tr("%1小时").arg(hours);
}

QString KQ_Meeting_DurationCombos::minuteText(int minutes)
{
    return tr("%1分钟").arg(minutes);
}

void KQ_Meeting_DurationCombos::fillHours(KQ_Common_WComboBox* hours)
{
    for (int h = 0; h < kHourRows; ++h)
        hours->addItem(hourText(h), h);
    hours->setEditable(false);
}

void KQ_Meeting_DurationCombos::fillMinutes(KQ_Common_WComboBox* minutes)
{
    for (int row = 0; row < kMinuteRows; ++row)
        minutes->addItem(minuteText(row * 10), row * 10);
    minutes->setEditable(false);
}

int KQ_Meeting_DurationCombos::selectedValue(KQ_Common_WComboBox* combo)
{
    const int row = combo->currentIndex();
    return row < 0 ? 0 : combo->itemData(row, Qt::UserRole).toInt();
}

void KQ_Meeting_DurationCombos::select(KQ_Common_WComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value, Qt::UserRole, int(Qt::MatchExactly)));
}

void KQ_Meeting_DurationCombos::hourClicked(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes)
{
    // With 50 minutes selected, 24 hour rows become 23 and the list ends at 22. Back at 40
    // minutes, the row count 23 is also the value of the row to append.
    const int minute = selectedValue(minutes);
    if (minute >= 50 && hours->count() >= kHourRows)
        hours->removeItem(hours->count() - 1);
    else if (minute < 50 && hours->count() < kHourRows)
        hours->addItem(hourText(hours->count()), hours->count());
}

void KQ_Meeting_DurationCombos::minuteClicked(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes)
{
    const int hour = selectedValue(hours);
    if (hour >= 23 && minutes->count() >= kMinuteRows)
        minutes->removeItem(minutes->count() - 1);
    else if (hour < 23 && minutes->count() < kMinuteRows)
        minutes->addItem(minuteText(minutes->count() * 10), minutes->count() * 10);
}
