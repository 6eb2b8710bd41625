#include "kq_contact_filedialogs.h"

#include "kq_common_filedialog.h"
#include "kq_common_widgetgeometry.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>

namespace {

KQ_Contact_FileDialogs::Chooser& chooser()
{
    static KQ_Contact_FileDialogs::Chooser current;
    return current;
}

// Puts the dialog's centre on the window's centre. Where the screen's edge leaves no room for
// that (a narrow main window near the edge), the dialog narrows, down to its least size, rather
// than slide aside to the edge.
void centreOnOpener(QFileDialog* dialog, QWidget* window)
{
    dialog->ensurePolished();
    dialog->adjustSize();
    const QRect opener = window->frameGeometry();
    const QPoint centre = opener.center();
    const QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = window->screen();
    QSize size = dialog->size();
    if (screen) {
        const QRect room = screen->availableGeometry();
        const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        const int width = 2 * qMin(centre.x() - room.left(), room.right() - centre.x()) + 1;
        const int height = 2 * qMin(centre.y() - room.top(), room.bottom() - centre.y()) + 1;
        size = size.boundedTo(QSize(width, height)).expandedTo(least);
        dialog->resize(size);
        QRect place(QPoint(), size);
        place.moveCenter(centre);
        dialog->move(movedInside(place, room).topLeft());
        return;
    }
    QRect place(QPoint(), size);
    place.moveCenter(centre);
    dialog->move(place.topLeft());
}

// The suffix of the filter's first pattern ("csv" of "*.csv"); "" when it names none.
QString suffixOfFilter(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
    return pattern.match(filter).captured(1);
}

// Qt's dialog, whose save mode adds the filter's suffix to a typed name that does not end in it,
// as the platforms' own dialogs do: the open dialog, filtering on that suffix, sees the file then.
// The name is completed before the dialog looks at it, so that a file it would replace is asked
// about under the name that is written.
class ContactFileDialog : public QFileDialog
{
public:
    ContactFileDialog(AcceptMode mode, QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
        : QFileDialog(parent, caption, dir, filter)
        , m_suffix(suffixOfFilter(filter))
    {
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
        KQ_Common_FileDialog::fitDetailColumns(this);
        KQ_Common_FileDialog::listByName(this);
        // A platform's dialog, without Qt's name field, still gets the suffix for a name with none.
        if (mode == AcceptSave)
            setDefaultSuffix(m_suffix);
    }

    void accept() override
    {
        auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && field && !m_suffix.isEmpty()) {
            const QString typed = field->text();
            const QString ending = QLatin1Char('.') + m_suffix;
            // A folder's name opens the folder ("." and ".." name folders too); a pattern filters.
            const bool folder = QFileInfo(directory().absoluteFilePath(typed)).isDir();
            const bool pattern = typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?'));
            if (!typed.trimmed().isEmpty() && !folder && !pattern && !typed.endsWith(ending, Qt::CaseInsensitive))
                field->setText(typed.endsWith(QLatin1Char('.')) ? typed + m_suffix : typed + ending);
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};

// Qt's own dialog, placed on the centre of the window it was opened from: left to itself it is
// placed before its final size is known, off that centre, and without a window manager often at
// the screen's edge.
QString askForFile(QFileDialog::AcceptMode mode, QWidget* parent, const QString& caption, const QString& dir,
                   const QString& filter)
{
    QWidget* window = parent ? parent->window() : nullptr;
    ContactFileDialog dialog(mode, window, caption, dir, filter);
    dialog.setObjectName(QStringLiteral("KQ_Contact_FileDialog"));
    if (window)
        centreOnOpener(&dialog, window);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

void KQ_Contact_FileDialogs::setChooser(Chooser replacement)
{
    chooser() = std::move(replacement);
}

QString KQ_Contact_FileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    if (chooser())
        return chooser()(Open, parent, caption, dir, filter);
    return askForFile(QFileDialog::AcceptOpen, parent, caption, dir, filter);
}

QString KQ_Contact_FileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    if (chooser())
        return chooser()(Save, parent, caption, dir, filter);
    return askForFile(QFileDialog::AcceptSave, parent, caption, dir, filter);
}
