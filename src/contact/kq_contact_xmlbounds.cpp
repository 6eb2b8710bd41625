#include "kq_contact_xmlbounds.h"

namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

KQ_Contact_XmlBounds::Verdict KQ_Contact_XmlBounds::take(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size() && m_verdict == Verdict::Within; ++i)
        step(bytes.at(i));
    return m_verdict;
}

void KQ_Contact_XmlBounds::startToken(At at)
{
    m_at = at;
    m_length = 0;
    m_quote = 0;
    m_last = 0;
    m_beforeLast = 0;
    m_bang = 0;
    m_attributes = 0;
}

// The tokens end where the XML reader ends them: a comment at its first "--", a section at its
// first "]]>", a tag at the first ">" outside its quotes. Where the reader finds the document
// malformed it stops reading, so what the watch makes of the rest does not matter.
void KQ_Contact_XmlBounds::step(char c)
{
    if (c == '\0') {
        m_verdict = Verdict::Unreadable;
        return;
    }
    ++m_length;
    const bool inTag = m_at == At::TagStart || m_at == At::Bang || m_at == At::StartTag || m_at == At::EndTag;
    if (m_length > (inTag ? MaxTag : MaxText)) {
        m_verdict = Verdict::TooLarge;
        return;
    }
    switch (m_at) {
    case At::Text:
        if (c == '<')
            startToken(At::TagStart);
        return;
    case At::TagStart:
        if (c == '/') {
            m_at = At::EndTag;
        } else if (c == '?') {
            m_at = At::Instruction;
        } else if (c == '!') {
            m_at = At::Bang;
        } else {
            m_at = At::StartTag;
            m_last = c;
        }
        return;
    case At::Bang:
        // "<!--" or "<![CDATA["; anything else is a declaration.
        if (m_bang == 0)
            m_wanted = c == '[' ? "[CDATA[" : "--";
        if (c != m_wanted[m_bang]) {
            m_verdict = Verdict::Unreadable;
            return;
        }
        if (m_wanted[++m_bang] == '\0')
            startToken(m_wanted[0] == '[' ? At::CData : At::Comment);
        return;
    case At::StartTag:
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '=') {
            if (++m_attributes > MaxAttributes)
                m_verdict = Verdict::Unreadable;
        } else if (c == '>') {
            // "<name/>" opens nothing.
            if (m_last != '/' && ++m_depth > MaxDepth)
                m_verdict = Verdict::Unreadable;
            startToken(At::Text);
        } else if (!isXmlSpace(c)) {
            m_last = c;
        }
        return;
    case At::EndTag:
        if (c == '>') {
            if (m_depth > 0)
                --m_depth;
            startToken(At::Text);
        }
        return;
    case At::Instruction:
    case At::Comment:
    case At::CData: {
        const char closing = m_at == At::Instruction ? '?' : m_at == At::Comment ? '-' : ']';
        if (c == '>' && m_last == closing && (m_at == At::Instruction || m_beforeLast == closing)) {
            startToken(At::Text);
            return;
        }
        m_beforeLast = m_last;
        m_last = c;
        return;
    }
    }
}
