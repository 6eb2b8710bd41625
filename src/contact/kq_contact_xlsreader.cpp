#include "kq_contact_xlsreader.h"

#include <freexl.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// Larger files are not contact lists; freexl would read them whole into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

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
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

bool KQ_Contact_XlsReader::readSheetHere(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                         const KQ_Contact_SheetLimits& limits)
{
    rows.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileSize)
        return false;
    Handle handle;
    if (freexl_open(QFile::encodeName(path).constData(), &handle.xls) != FREEXL_OK)
        return false;
    unsigned int sheets = 0;
    if (freexl_get_info(handle.xls, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return false;
    int found = -1;
    for (unsigned int i = 0; i < sheets && i < 0xFFFF && found < 0; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.xls, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name) == sheetName)
            found = int(i);
    }
    if (found < 0 || freexl_select_active_worksheet(handle.xls, static_cast<unsigned short>(found)) != FREEXL_OK)
        return false;
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(handle.xls, &rowCount, &columnCount) != FREEXL_OK)
        return false;
    const int columns = qMin(int(columnCount), qMax(0, limits.maxColumns));
    KQ_Contact_SheetLimits::Tally kept(limits);
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList row;
        int filled = 0;
        for (int c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            QString text;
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
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    text = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
                    break;
                default:
                    break;
                }
            }
            if (!kept.keepCell(text)) {
                rows.clear();
                return false;
            }
            row.append(text);
            if (!text.isEmpty())
                filled = c + 1;
        }
        // Trailing empty cells read as missing ones; a row without any cell is no row.
        row = row.mid(0, filled);
        if (row.isEmpty())
            continue;
        if (!kept.keepLine()) {
            rows.clear();
            return false;
        }
        rows.append(row);
    }
    return true;
}
