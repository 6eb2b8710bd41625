/*
 * Turns one sheet of a workbook into rows of text through freexl's C interface. readSheetHere
 * opens the file, finds the sheet by name, makes it the active one and walks its cells, counting
 * kept text and lines in a Tally that ends the read at the limits. A process that gives up opening
 * files has to call loadConverters before it does so, since freexl needs those converters later.
 */
#include "kq_contact_xlsreader.h"

#include <freexl.h>

#include <cmath>
#include <vector>

#include <iconv.h>

namespace {

using Outcome = KQ_Contact_SheetLimits::Outcome;

// Closes the handle however the read ends (freexl wants a close after a failed open too).
struct Handle
{
    const void* xls = nullptr;
    ~Handle()
    {
        if (xls)
            freexl_close(xls);
    }
};

} // namespace

QString KQ_Contact_XlsReader::numberText(double value)
{
    // Whole values below 1e15 are exact in a double and fit a qint64, so 5550001234.0 becomes
    // "5550001234". The finite test comes first because casting an infinity or NaN to an integer
    // is undefined. Other values get 15 significant digits, which hides binary noise: 0.1 + 0.2
    // reads "0.3".
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

void KQ_Contact_XlsReader::loadConverters()
{
    // The code pages freexl knows, and the UTF-16 of a workbook's strings. Each converter stays
    // open, so that its module stays loaded for freexl's own.
    static std::vector<iconv_t> kept;
    // Later calls do nothing, unless no converter could be opened before; then they try again.
    if (!kept.empty())
        return;
    for (const char* charset : {"UTF-16LE", "ASCII", "CP437", "CP720", "CP737", "CP775", "CP850", "CP852", "CP855", "CP857",
                                "CP858", "CP860", "CP861", "CP862", "CP863", "CP864", "CP865", "CP866", "CP869", "CP874",
                                "CP932", "CP936", "CP949", "CP950", "CP1250", "CP1251", "CP1252", "CP1253", "CP1254",
                                "CP1255", "CP1256", "CP1257", "CP1258", "CP1361"}) {
        const iconv_t converter = iconv_open("UTF-8", charset);
        // A character set this system's iconv doesn't know is passed over.
        if (converter != iconv_t(-1))
            kept.push_back(converter);
    }
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsReader::readSheetHere(const QByteArray& path, const QString& sheetName,
                                                                    QList<QStringList>& rows,
                                                                    const KQ_Contact_SheetLimits& limits)
{
    // Cleared up front, so that the early returns leave no rows of a previous read.
    rows.clear();
    Handle handle;
    if (freexl_open(path.constData(), &handle.xls) != FREEXL_OK)
        return Outcome::Unreadable;
    unsigned int sheets = 0;
    if (freexl_get_info(handle.xls, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return Outcome::Unreadable;
    int found = -1;
    // The index must fit the unsigned short freexl takes. The comparison is exact, case included,
    // and the first match ends the search.
    for (unsigned int i = 0; i < sheets && i < 0xFFFF && found < 0; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.xls, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name) == sheetName)
            found = int(i);
    }
    if (found < 0 || freexl_select_active_worksheet(handle.xls, static_cast<unsigned short>(found)) != FREEXL_OK)
        return Outcome::Unreadable;
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(handle.xls, &rowCount, &columnCount) != FREEXL_OK)
        return Outcome::Unreadable;
    // A negative maxColumns counts as 0; a sheet 300 columns wide with maxColumns 100 is read up
    // to its 100th.
    const int columns = qMin(int(columnCount), qMax(0, limits.maxColumns));
    KQ_Contact_SheetLimits::Tally kept(limits);
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList row;
        int filled = 0;
        for (int c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            QString text;
            // A cell that can't be read stays empty but keeps its place, so the cells after it
            // don't shift left.
            if (freexl_get_cell_value(handle.xls, r, static_cast<unsigned short>(c), &cell) == FREEXL_OK) {
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    text = QString::number(cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(cell.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                // freexl delivers dates and times as text already, so they need no formatting
                // here.
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    text = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
                    break;
                default:
                    break;
                }
            }
            // Cut before it is counted, so one huge cell uses up no more than maxCellChars of the
            // sheet's total.
            text.truncate(KQ_Contact_SheetLimits::cutLength(text, limits.maxCellChars));
            if (!kept.keepCell(text)) {
                rows.clear();
                return kept.past();
            }
            row.append(text);
            // Ends up as the length up to the last cell with text: for "A", "", "B", "" it is 3,
            // and the empty cell in the middle survives the cut below.
            if (!text.isEmpty())
                filled = c + 1;
        }
        // Trailing empty cells read as missing ones; a row without any cell is no row.
        row = row.mid(0, filled);
        if (row.isEmpty())
            continue;
        // Blank rows were skipped above, so they don't count towards maxLines.
        if (!kept.keepLine()) {
            rows.clear();
            return kept.past();
        }
        rows.append(row);
    }
    return Outcome::Read;
}
