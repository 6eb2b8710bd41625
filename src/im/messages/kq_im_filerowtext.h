#pragma once

#include <QString>

class KQ_IM_ElidedLabel;
class QFont;
class QLabel;
class QProgressBar;
class QWidget;

// The texts, the icon and the parts that the sent-file and received-file rows and the file
// notice show for a file.
class KQ_IM_FileRowText
{
public:
    // How long a sent or received file's row waits for the next word of the transfer before it
    // gives up.
    static constexpr int TimeOutMs = 55000;
    // The size in the largest of B, KB, MB and GB that leaves more than 1024, each step an
    // integer division by 1024: 1024 -> "1024B", 1025 -> "1KB", 364544 -> "356KB".
    static QString sizeText(quint32 bytes);
    // The name with two spaces and the size in brackets: "report.pdf  (356KB)".
    static QString withSize(const QString& name, quint32 bytes);
    // The part of a path after its last "\", else after its last "/", else the whole path.
    static QString nameOfPath(const QString& path);
    // The type icon by the real extension of the path's name (KQ_Platform_FileName::extension),
    // in any case: "png", "jpg", "bmp" picture; "doc", "docx" document; "xls", "xlsx"
    // spreadsheet; "ppt", "pptx" presentation; else the default icon.
    static QString iconPath(const QString& path);

    // A label of a row's text: plain text (names may be anything), selectable, no menu, in the
    // 14-pixel font; unless it takes the mouse, presses go through it to the list, which drives
    // the selection across rows.
    static QLabel* textLabel(QWidget* parent, const char* name, bool takesMouse = false);
    // The same for a file's name, shortened in the middle to the width the row gives it.
    static KQ_IM_ElidedLabel* nameLabel(QWidget* parent, const char* name, bool takesMouse = false);
    // A time label of a row: its text on one line in 12 px, as wide as the text.
    static QLabel* timeLabel(QWidget* parent);
    // The transfer's bar: 0 to 100, no text drawn on it.
    static QProgressBar* transferBar(QWidget* parent, const char* name);
};
