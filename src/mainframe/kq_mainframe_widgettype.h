#pragma once

#include <QMetaType>

// The pages of the main window's tabs; the name is part of the tab bar's signal and the centre
// widget's slot signatures.
enum WidgetType {
    WidgetRecent = 1,
    WidgetContacts = 2,
    WidgetGroups = 3,
    WidgetMeetings = 4,
};
Q_DECLARE_METATYPE(WidgetType)
