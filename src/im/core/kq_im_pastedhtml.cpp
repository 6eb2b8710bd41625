#include "kq_im_pastedhtml.h"

namespace {

// Elements that start a line of their own (a table's cells each take one too).
bool pastedHtmlBlock(QStringView name)
{
    static const char16_t* const blocks[] = {u"p",       u"div",    u"li",     u"ul",   u"ol",     u"dl",      u"dt",       u"dd",
                                             u"h1",      u"h2",     u"h3",     u"h4",   u"h5",     u"h6",      u"pre",      u"blockquote",
                                             u"table",   u"caption", u"tr",    u"td",   u"th",     u"hr",      u"address",  u"article",
                                             u"aside",   u"center", u"figure", u"figcaption", u"footer", u"header", u"main", u"nav",
                                             u"section", u"form",   u"fieldset", u"details", u"summary"};
    for (const char16_t* block : blocks) {
        if (name == QStringView(block))
            return true;
    }
    return false;
}

// Elements whose content the page does not show as text; their content is not markup either.
bool pastedHtmlHidden(QStringView name)
{
    return name == u"script" || name == u"style" || name == u"title" || name == u"template" || name == u"textarea";
}

bool pastedHtmlNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

bool pastedHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The text as it is made: white space is written only once the next visible character comes, so
// that cutting the text anywhere gives the start of the whole text.
class PastedHtmlWriter
{
public:
    explicit PastedHtmlWriter(qsizetype limit)
        : m_limit(limit)
    {
        if (limit > 0)
            m_text.reserve(qMin<qsizetype>(limit, 1 << 20));
    }

    bool full() const { return m_limit >= 0 && m_text.size() >= m_limit; }
    QString take()
    {
        if (m_limit >= 0 && m_text.size() > m_limit)
            m_text.truncate(m_limit);
        return m_text;
    }

    // Collapsible white space outside <pre>.
    void space()
    {
        if (atLineStart())
            return;
        m_space = true;
    }
    // The edge of a block element: the next text starts a line unless it does already.
    void blockEdge()
    {
        if (!atLineStart())
            m_break = true;
        m_space = false;
    }
    // <br>, and a line break inside <pre>: always a line break of its own, after the one a block
    // that ended before it asks for.
    void lineBreak()
    {
        if (m_break && !atLineStart())
            m_text += QLatin1Char('\n');
        m_break = false;
        m_space = false;
        m_text += QLatin1Char('\n');
    }
    void visible(QChar c)
    {
        flush();
        m_text += c;
    }
    void visible(char32_t codePoint)
    {
        flush();
        if (QChar::requiresSurrogates(codePoint)) {
            m_text += QChar(QChar::highSurrogate(codePoint));
            m_text += QChar(QChar::lowSurrogate(codePoint));
        } else {
            m_text += QChar(char16_t(codePoint));
        }
    }

private:
    bool atLineStart() const { return m_text.isEmpty() || m_text.back() == u'\n'; }
    void flush()
    {
        if (m_break && !atLineStart())
            m_text += QLatin1Char('\n');
        else if (m_space && !m_break)
            m_text += QLatin1Char(' ');
        m_break = false;
        m_space = false;
    }

    QString m_text;
    qsizetype m_limit;
    bool m_space = false;
    bool m_break = false;
};

int pastedHtmlDigit(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The character reference at html[at] ('&'): its code point and its length, or 0 for a lone '&'.
qsizetype pastedHtmlReference(QStringView html, qsizetype at, char32_t* codePoint)
{
    const qsizetype n = html.size();
    qsizetype i = at + 1;
    if (i < n && html[i] == u'#') {
        ++i;
        const bool hex = i < n && (html[i] == u'x' || html[i] == u'X');
        if (hex)
            ++i;
        const qsizetype digitsAt = i;
        char32_t value = 0;
        while (i < n) {
            const int digit = pastedHtmlDigit(html[i], hex);
            if (digit < 0)
                break;
            // Past the last code point the value stays out of range, whatever follows.
            if (value <= 0x10FFFF)
                value = value * (hex ? 16 : 10) + char32_t(digit);
            ++i;
        }
        if (i == digitsAt)
            return 0;
        if (i < n && html[i] == u';')
            ++i;
        if (value == 0 || value > 0x10FFFF || QChar::isSurrogate(value))
            value = QChar::ReplacementCharacter;
        *codePoint = value;
        return i - at;
    }
    // A name known here, closed by ';'.
    const qsizetype nameAt = i;
    while (i < n && i - nameAt <= 16 && html[i].unicode() < 128 && html[i].isLetterOrNumber())
        ++i;
    if (i == nameAt || i >= n || html[i] != u';')
        return 0;
    const QChar c = KQ_IM_PastedHtml::namedCharacter(html.mid(nameAt, i - nameAt));
    if (c.isNull())
        return 0;
    *codePoint = c.unicode();
    return i + 1 - at;
}

// The end of the tag that starts at html[at] ('<'): the index after its '>' (a '>' inside a
// quoted attribute value does not end it), or the end of the markup.
qsizetype pastedHtmlTagEnd(QStringView html, qsizetype at)
{
    QChar quote;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

} // namespace

QString KQ_IM_PastedHtml::text(QStringView html, qsizetype limit)
{
    PastedHtmlWriter out(limit);
    const qsizetype n = html.size();
    int preDepth = 0;
    qsizetype i = 0;
    while (i < n && !out.full()) {
        const QChar c = html[i];
        if (c == u'<' && i + 1 < n) {
            const QChar next = html[i + 1];
            if (html.mid(i).startsWith(u"<!--")) {
                const qsizetype end = html.indexOf(u"-->", i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            if (next == u'!' || next == u'?') {
                i = pastedHtmlTagEnd(html, i);
                continue;
            }
            const bool closing = next == u'/';
            const qsizetype nameAt = i + (closing ? 2 : 1);
            if (nameAt < n && html[nameAt].unicode() < 128 && html[nameAt].isLetter()) {
                qsizetype nameEnd = nameAt;
                while (nameEnd < n && pastedHtmlNameChar(html[nameEnd]))
                    ++nameEnd;
                const QString name = html.mid(nameAt, nameEnd - nameAt).toString().toLower();
                const qsizetype tagEnd = pastedHtmlTagEnd(html, nameEnd - 1);
                const bool selfClosing = tagEnd >= 2 && html[tagEnd - 1] == u'>' && html[tagEnd - 2] == u'/';
                i = tagEnd;
                if (name == u"br") {
                    out.lineBreak();
                } else if (pastedHtmlBlock(name)) {
                    out.blockEdge();
                    if (name == u"pre")
                        preDepth = closing ? qMax(0, preDepth - 1) : preDepth + 1;
                } else if (!closing && !selfClosing && pastedHtmlHidden(name)) {
                    // Its content up to its end tag, which is then read as any end tag.
                    const QString endTag = QStringLiteral("</") + name;
                    const qsizetype end = html.indexOf(endTag, i, Qt::CaseInsensitive);
                    i = end < 0 ? n : end;
                }
                continue;
            }
            // A '<' that starts no tag is text.
        }
        if (c == u'&') {
            char32_t codePoint = 0;
            const qsizetype length = pastedHtmlReference(html, i, &codePoint);
            if (length > 0) {
                out.visible(codePoint);
                i += length;
                continue;
            }
        }
        if (pastedHtmlSpace(c)) {
            if (preDepth == 0) {
                out.space();
            } else if (c == u'\n' || (c == u'\r' && !(i + 1 < n && html[i + 1] == u'\n'))) {
                out.lineBreak();
            } else if (c != u'\r') {
                out.visible(c);
            }
        } else {
            out.visible(c);
        }
        ++i;
    }
    return out.take();
}

QChar KQ_IM_PastedHtml::namedCharacter(QStringView name)
{
    static const struct
    {
        const char16_t* name;
        char16_t character;
    } named[] = {{u"amp", u'&'},        {u"lt", u'<'},         {u"gt", u'>'},         {u"quot", u'"'},       {u"apos", u'\''},
                 {u"nbsp", 0x00A0},     {u"copy", 0x00A9},     {u"reg", 0x00AE},      {u"shy", 0x00AD},      {u"laquo", 0x00AB},
                 {u"raquo", 0x00BB},    {u"middot", 0x00B7},   {u"ndash", 0x2013},    {u"mdash", 0x2014},    {u"hellip", 0x2026},
                 {u"lsquo", 0x2018},    {u"rsquo", 0x2019},    {u"ldquo", 0x201C},    {u"rdquo", 0x201D},    {u"bull", 0x2022},
                 {u"euro", 0x20AC},     {u"pound", 0x00A3},    {u"yen", 0x00A5},      {u"cent", 0x00A2},     {u"trade", 0x2122},
                 {u"times", 0x00D7},    {u"divide", 0x00F7},   {u"deg", 0x00B0},      {u"plusmn", 0x00B1},   {u"sect", 0x00A7},
                 {u"para", 0x00B6},     {u"ensp", 0x2002},     {u"emsp", 0x2003},     {u"thinsp", 0x2009},   {u"larr", 0x2190},
                 {u"rarr", 0x2192},     {u"uarr", 0x2191},     {u"darr", 0x2193},     {u"iexcl", 0x00A1},    {u"iquest", 0x00BF}};
    for (const auto& entry : named) {
        if (name == QStringView(entry.name))
            return QChar(entry.character);
    }
    return QChar();
}
