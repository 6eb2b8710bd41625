#pragma once

#include "xs_contact.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// One contact row read from an import file. Copied by value; travels in QVector<Datastruct> from
// the readers through the preview table to the contact tree.
struct Datastruct
{
    QString groupName;      // the group the contact goes into; empty when the file names none
    bool selected = false;  // ticked in the preview table; the readers store false
    XS_ContactData contact; // the record read from the file
    int line = 0;           // where the row starts in a text file, from 1; 0 when not from one
    // A quote that opens one of the row's cells does not close it: the row is not imported as
    // read, and its line is told (KQ_Contact_CsvCodec::Row::unclosedQuote).
    bool unclosedQuote = false;
    // Values of the row hold bytes that are no UTF-8 in a file read as UTF-8 (shown as U+FFFD):
    // the row is not imported, and its line is told (KQ_Contact_CsvCodec::decode).
    bool badBytes = false;
};
Q_DECLARE_METATYPE(Datastruct)
