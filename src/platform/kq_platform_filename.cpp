#include "kq_platform_filename.h"

#include "kq_platform_plaintext.h"

#include <QFile>
#include <QTextBoundaryFinder>

int KQ_Platform_FileName::bytes(const QString& name)
{
    return int(QFile::encodeName(name).size());
}

bool KQ_Platform_FileName::isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return !name.trimmed().isEmpty();
}

QString KQ_Platform_FileName::shown(const QString& nameOrPath)
{
    return KQ_Platform_PlainText::withoutControls(nameOrPath);
}

QString KQ_Platform_FileName::extension(const QString& nameOrPath)
{
    const QString name = shown(nameOrPath);
    const qsizetype start = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < start ? QString() : name.mid(dot + 1).toLower();
}

QString KQ_Platform_FileName::fitted(const QString& name, int maxBytes)
{
    if (bytes(name) <= maxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString extension = dot > 0 ? name.mid(dot) : QString();
    // A tail that long is no extension: the name is cut as a whole.
    if (bytes(extension) > maxBytes / 4)
        extension.clear();
    const QString stem = name.left(name.size() - extension.size());
    const int room = maxBytes - bytes(extension);

    // Whole characters as the reader sees them (a letter with its marks, an emoji sequence).
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stem);
    qsizetype end = 0;
    int used = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        const int more = bytes(stem.mid(end, next - end));
        if (used + more > room)
            break;
        used += more;
        end = next;
    }
    // A first "character" wider than the room (a letter under hundreds of marks): cut between
    // code points, never inside a surrogate pair.
    if (end == 0) {
        while (end < stem.size()) {
            const qsizetype step = stem.at(end).isHighSurrogate() && end + 1 < stem.size() ? 2 : 1;
            const int more = bytes(stem.mid(end, step));
            if (used + more > room)
                break;
            used += more;
            end += step;
        }
    }
    return stem.left(end) + extension;
}

QString KQ_Platform_FileName::storedName(const QString& name, int numberRoom)
{
    const QString stored = fitted(shown(name), MaxBytes - TemporaryBytes - numberRoom);
    return isPlainName(stored) ? stored : QString();
}
