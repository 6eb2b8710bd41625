/*
 * Builds the wording, the icon choice and the child widgets that file rows share, as static
 * helpers that keep no state. A path goes through nameOfPath to become a name, and withSize
 * appends what sizeText makes of the byte count. The label makers all pass through setUpTextLabel,
 * so object name, plain-text format and selection behave alike, and each then adds its own
 * alignment, font or size policy. The widgets belong to the parent the caller gives.
 */
#include "kq_im_filerowtext.h"

#include "kq_im_elidedlabel.h"
#include "kq_platform_filename.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>

QString KQ_IM_FileRowText::sizeText(quint32 bytes)
{
    static const char* const units[] = {"B", "KB", "MB", "GB"};
    quint32 n = bytes;
    int unit = 0;
    // Exactly 1024 stays in the lower unit: 1048576 is divided once to 1024 and shows as "1024KB".
    // The bound on unit keeps the index within the four names.
    while (n > 1024 && unit < 3) {
        n /= 1024;
        ++unit;
    }
    return QString::number(n) + QLatin1String(units[unit]);
}

QString KQ_IM_FileRowText::withSize(const QString& name, quint32 bytes)
{
    return name + QLatin1String("  (") + sizeText(bytes) + QLatin1Char(')');
}

QString KQ_IM_FileRowText::nameOfPath(const QString& path)
{
    // With neither separator cut stays -1, so mid(0) returns the whole path; a path that ends in
    // its separator gives an empty name.
    qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('/'));
    return path.mid(cut + 1);
}

QString KQ_IM_FileRowText::iconPath(const QString& path)
{
    struct Kind
    {
        const char* extensions[3];
        const char* icon;
    };
    static const Kind kinds[] = {
        {{"png", "jpg", "bmp"}, ":/image/im/g-file-transfer-picture.png"},
        {{"doc", "docx", nullptr}, ":/image/im/g-file-transfer-docx.png"},
        {{"xls", "xlsx", nullptr}, ":/image/im/g-file-transfer-xlsx.png"},
        {{"ppt", "pptx", nullptr}, ":/image/im/g-file-transfer-ppt.png"},
    };
    // The extension the desktop opens the file by: "x.png.exe" is a program, whatever its name
    // holds before.
    const QString extension = KQ_Platform_FileName::extension(path);
    for (const Kind& kind : kinds) {
        // Kinds with two extensions end in nullptr. It must be skipped, since a QLatin1String made
        // from it is empty and would match a file without an extension.
        for (const char* known : kind.extensions) {
            if (known && extension == QLatin1String(known))
                return QLatin1String(kind.icon);
        }
    }
    return QStringLiteral(":/image/im/g-file-transfer-default.png");
}

namespace {

QLabel* setUpTextLabel(QLabel* label, const char* name, bool takesMouse)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    if (!takesMouse)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QLabel* KQ_IM_FileRowText::textLabel(QWidget* parent, const char* name, bool takesMouse)
{
    return setUpTextLabel(new QLabel(parent), name, takesMouse);
}

KQ_IM_ElidedLabel* KQ_IM_FileRowText::nameLabel(QWidget* parent, const char* name, bool takesMouse)
{
    auto* label = new KQ_IM_ElidedLabel(parent);
    setUpTextLabel(label, name, takesMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* KQ_IM_FileRowText::timeLabel(QWidget* parent)
{
    QLabel* label = textLabel(parent, "m_timeLabel");
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // In the 12 px of every other row's time, so that a date and time keep to one line beside the
    // name in the narrowest window; a narrow row shortens the name, never the time.
    QFont font = label->font();
    // Replaces the 14 px that textLabel has just set.
    font.setPixelSize(12);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

QProgressBar* KQ_IM_FileRowText::transferBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    // With this range the bar's value is the percentage itself.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}
