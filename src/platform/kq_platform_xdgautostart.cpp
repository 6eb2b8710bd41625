/*
 * Keeps one program in the user's autostart by writing, reading and deleting a small desktop-entry
 * file. Writing and reading mirror each other: execValue() quotes the path and then applies the
 * string escapes, and programFromExec() undoes the two in the opposite order. No entry state is
 * cached, so the path is worked out and the file opened again at each call. A change to one side
 * of the quoting needs the matching change on the other, or program() no longer gives back what
 * setProgram() stored.
 */
#include "kq_platform_xdgautostart.h"

#include "kq_platform_privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The general escapes of a desktop-entry string value (applied after quoting).
QString escapeStringValue(const QString& text)
{
    // One pass over the characters, so a backslash written by an escape is not escaped again.
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Reverses escapeStringValue() and also takes \s, a space, which the writer does not produce.
QString unescapeStringValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // An unknown escape keeps its backslash: in a hand-written value, \$ reaches the quoting
        // step of programFromExec() whole.
        default: out += QLatin1Char('\\'); out += next;
        }
    }
    return out;
}

} // namespace

KQ_Platform_XdgAutoStart::KQ_Platform_XdgAutoStart(const QString& entryName, const QString& folder)
    : m_entryName(entryName)
    , m_folder(folder)
{
}

QString KQ_Platform_XdgAutoStart::entryPath() const
{
    // The folder given to the constructor wins; the standard one is used just when it is empty.
    const QString folder = m_folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart")
        : m_folder;
    return folder + QLatin1Char('/') + m_entryName + QStringLiteral(".desktop");
}

QString KQ_Platform_XdgAutoStart::execValue(const QString& program)
{
    // Quoting rule: inside double quotes, ", `, $ and \ take a backslash; % doubles as it
    // would start a field code; then the string escapes apply to the whole value.
    QString quoted = QStringLiteral("\"");
    for (QChar c : program) {
        // The path /opt/a$b becomes "/opt/a\$b" here, and escapeStringValue() then doubles the
        // backslash, so the file holds "/opt/a\\$b".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeStringValue(quoted);
}

QString KQ_Platform_XdgAutoStart::programFromExec(const QString& execValue)
{
    // The string escapes were applied last, so they come off first; the quotes and backslashes
    // seen below are then those of the quoting rule.
    const QString line = unescapeStringValue(execValue).trimmed();
    QString program;
    if (line.startsWith(QLatin1Char('"'))) {
        for (qsizetype i = 1; i < line.size(); ++i) {
            QChar c = line.at(i);
            // The first bare quote ends the program; arguments after it are ignored. An escaped
            // quote does not get here, as the step below consumes it with its backslash.
            if (c == QLatin1Char('"'))
                break;
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                c = line.at(++i);
            program += c;
        }
    } else {
        // An unquoted value ends at the first space: /usr/bin/foo --min gives /usr/bin/foo.
        program = line.section(QLatin1Char(' '), 0, 0);
    }
    return program.replace(QLatin1String("%%"), QLatin1String("%"));
}

// Empty when the file cannot be opened or its main group has no Exec= line; the first such line
// decides.
QString KQ_Platform_XdgAutoStart::program() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header sets this anew, so an Exec= under another group, such as a desktop
            // action, is not taken for the program.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return programFromExec(line.mid(5));
    }
    return QString();
}

bool KQ_Platform_XdgAutoStart::setProgram(const QString& program)
{
    const QString path = entryPath();
    // A failure here is not checked by itself: without the folder the open below fails and false
    // is returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The two-argument arg() fills both places in one pass, so a %2 within the entry name is not
    // replaced by the program.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(escapeStringValue(m_entryName), execValue(program));
    // A disk that takes only a part leaves the entry as it was.
    return KQ_Platform_PrivateFiles::writeAll(file, entry.toUtf8()) && file.commit();
}

void KQ_Platform_XdgAutoStart::remove()
{
    QFile::remove(entryPath());
}
