#pragma once

#include <QCoreApplication>

class KQ_Common_WComboBox;

// The duration combos of the meeting forms (booking, detail, template): hours 0 to 23 and minutes
// 0, 10, ..., 50, each row's value its number. A click on one combo drops or brings back the other
// one's last row, so that the longest duration that can be picked is 23 hours 40 minutes.
class KQ_Meeting_DurationCombos
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Meeting_DurationCombos)

public:
    static void fillHours(KQ_Common_WComboBox* hours);
    static void fillMinutes(KQ_Common_WComboBox* minutes);
    // The clicked combo is the hour one: its 23-hour row goes while the minutes say 50 or more.
    static void hourClicked(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes);
    // The clicked combo is the minute one: its 50-minute row goes while the hours say 23 or more.
    static void minuteClicked(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes);
    // The selected row's value; 0 without a selection.
    static int selectedValue(KQ_Common_WComboBox* combo);
    // Selects the row whose value is value; no row selected when none holds it.
    static void select(KQ_Common_WComboBox* combo, int value);
    static QString hourText(int hours);
    static QString minuteText(int minutes);
};
