/*
 * Builds small media files in memory, byte by byte where the format is simple enough, and reads
 * the name and number back from a business card. The builders are independent and keep no state,
 * so the same arguments give the same bytes. Lengths and sizes are clamped rather than refused: a
 * negative WAV length gives a header without samples, and a negative filler size gives no bytes.
 * The vCard writer and reader share one escaping scheme through vcardText() and unescape(), which
 * must change together.
 */
#include "xs_localmediafiles.h"

#include "kq_platform_privatefiles.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <cmath>

namespace {

void putLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// The backslash is doubled first; done later, it would also double the backslashes put before
// commas and semicolons. Dropping the carriage return makes a CRLF a single \n.
QString vcardText(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(','), QStringLiteral("\\,")).replace(QLatin1Char(';'), QStringLiteral("\\;"));
    out.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

QString unescape(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        // A backslash gives way to the character after it, with n or N meaning a line break, so
        // "a\,b" becomes "a,b". A lone backslash at the end is kept.
        if (s.at(i) == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s.at(++i);
            out.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : n);
        } else {
            out.append(s.at(i));
        }
    }
    return out;
}

} // namespace

QByteArray XS_LocalMediaFiles::wav(int milliseconds)
{
    const quint32 rate = 8000;
    // 1000 ms gives 8000 samples, so 16000 data bytes and a file of 16044 with the header.
    const quint32 samples = quint32(qMax(0, milliseconds)) * rate / 1000;
    const quint32 dataBytes = samples * 2;
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44 on top of the data.
    putLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    putLe32(out, 16);
    putLe16(out, 1);          // PCM
    putLe16(out, 1);          // mono
    putLe32(out, rate);
    putLe32(out, rate * 2);   // bytes per second
    putLe16(out, 2);          // block align
    putLe16(out, 16);         // bits per sample
    out.append("data");
    putLe32(out, dataBytes);
    for (quint32 i = 0; i < samples; ++i)
        putLe16(out, quint16(qint16(600.0 * std::sin(2.0 * M_PI * 440.0 * i / rate))));
    return out;
}

// An empty path returns false before any samples are made.
bool XS_LocalMediaFiles::writeWav(const QString& path, int milliseconds)
{
    return !path.isEmpty() && KQ_Platform_PrivateFiles::writeWhole(path, wav(milliseconds));
}

QByteArray XS_LocalMediaFiles::amr(int seconds)
{
    QByteArray out("#!AMR\n");
    // Frames last 20 ms, so 50 make a second. Zero or negative seconds still give one second, and
    // 600 is the ceiling; one second is 6 + 50 * 13 = 656 bytes.
    const int frames = qBound(1, seconds, 600) * 50;
    for (int i = 0; i < frames; ++i) {
        out.append(char(0x04));           // frame type 0 (4.75 kbit/s), quality bit set
        out.append(QByteArray(12, '\0'));
    }
    return out;
}

QByteArray XS_LocalMediaFiles::png()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0x3d, 0x7e, 0xc9));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x / 8 + y / 8) % 2)
                image.setPixelColor(x, y, QColor(0xf2, 0xf5, 0xfa));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QByteArray XS_LocalMediaFiles::vcard(const QString& name, const QString& number)
{
    QString text = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    // The whole name goes into the first field of N, and the other four stay empty.
    text += QStringLiteral("N:%1;;;;\r\nFN:%1\r\n").arg(vcardText(name));
    if (!number.isEmpty())
        text += QStringLiteral("TEL;TYPE=CELL:%1\r\n").arg(vcardText(number));
    text += QStringLiteral("END:VCARD\r\n");
    return text.toUtf8();
}

QString XS_LocalMediaFiles::cardSummary(const QByteArray& vcard)
{
    QString fn;
    QString n;
    QString tel;
    const QStringList lines = QString::fromUtf8(vcard).split(QRegularExpression(QStringLiteral("\r?\n")));
    for (const QString& line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        // Parameters are cut off, so "TEL;TYPE=CELL" counts as TEL.
        const QString name = line.left(colon).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
        const QString value = line.mid(colon + 1).trimmed();
        if (name == QLatin1String("FN") && fn.isEmpty())
            fn = unescape(value);
        else if (name == QLatin1String("N") && n.isEmpty())
            n = unescape(value.section(QLatin1Char(';'), 1, 1) + value.section(QLatin1Char(';'), 0, 0));
        else if (name == QLatin1String("TEL") && tel.isEmpty())
            tel = unescape(value);
    }
    const QString who = fn.isEmpty() ? n : fn;
    if (who.isEmpty() && tel.isEmpty())
        return QString();
    // The separator stays when one side is missing, so a card with just a number gives "||" and
    // the number.
    return who + QStringLiteral("||") + tel;
}

QByteArray XS_LocalMediaFiles::pdf(const QString& line, qint64 size)
{
    // Parentheses and backslashes have a meaning inside a PDF string, so they become '?' like
    // everything outside printable ASCII.
    QByteArray text;
    for (const QChar c : line)
        text.append(c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('\\')
                        ? char(c.unicode())
                        : '?');
    const QByteArray content = "BT /F1 18 Tf 72 720 Td (" + text + ") Tj ET";
    // The position in this list is the object number less one. The "2 0 R" style references and
    // the trailer's Root depend on this order.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    // Padding goes in comment lines after the header, where a reader skips them; the offsets
    // below then count it.
    const auto build = [&](qint64 padding) {
        QByteArray out("%PDF-1.4\n");
        static const QByteArray comment("% Calvrenna demo document padding.\n");
        while (padding > 0) {
            // A piece is "%" and the last n - 1 bytes of the comment, so it has exactly n bytes
            // and ends its line: the full 35, or "%padding." and a line break for 10. A single
            // byte left over is a bare line break.
            const qint64 n = qMin(padding, qint64(comment.size()));
            out += n < 2 ? QByteArray(int(n), '\n') : QByteArray("%") + comment.mid(int(comment.size() - n + 1));
            padding -= n;
        }
        QList<qsizetype> offsets;
        for (int i = 0; i < objects.size(); ++i) {
            // The cross-reference table needs the byte position at which the object starts, so it
            // is taken before appending.
            offsets.append(out.size());
            out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
        }
        const qsizetype xref = out.size();
        out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (const qsizetype offset : offsets)
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref)
            + "\n%%EOF\n";
        return out;
    };
    QByteArray out = build(0);
    // The size is a minimum wish, not a limit: a document already that long is returned unpadded,
    // never cut.
    const qint64 wanted = qMin(size, qint64(4 * 1024 * 1024));
    if (wanted <= out.size())
        return out;
    // The table's start may take more digits once padded: a second round or two reach the size.
    qint64 padding = 0;
    for (int round = 0; round < 4 && out.size() != wanted; ++round) {
        // The difference may be negative. If the table's start grows from three to five digits,
        // the first round is 2 bytes too long and the next takes 2 off the padding.
        padding = qMax(qint64(0), padding + wanted - out.size());
        out = build(padding);
    }
    return out;
}

QByteArray XS_LocalMediaFiles::filler(qint64 size)
{
    static const QByteArray line("Calvrenna demo file content.\n");
    const qint64 n = qBound(qint64(0), size, qint64(4 * 1024 * 1024));
    QByteArray out;
    out.reserve(int(n));
    while (out.size() < n)
        out.append(line);
    // Whole lines overshoot, so the end is cut: 40 bytes come from two lines of 29.
    out.truncate(int(n));
    return out;
}
