#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Watches the bytes of an XML document on their way to an XML reader, which keeps a whole token (a
// text between two tags, a tag, a comment) in memory however long it is, the elements around the
// one it stands on however deep they go, and compares each attribute of a tag with every other:
// 60 MiB of spaces, which zip to 60 KB, would take hundreds of MB and seconds to read. The watch
// lets the bytes through while every token keeps to its length (a cell of a spreadsheet holds
// 32,767 characters, a few bytes each); a longer one makes the document too large. What no part of
// a workbook has makes it unreadable: a zero byte (the parts are UTF-8; in UTF-16 the markup
// could not be told from the bytes of other characters), a document type declaration (its
// entities are another way to make a little text read as a lot), a tag of many attributes or
// elements nested deeper than any workbook's.
class KQ_Contact_XmlBounds
{
public:
    // The longest text, comment, processing instruction or character data section, in bytes.
    static constexpr qint64 MaxText = 1024 * 1024;
    // The longest tag, in bytes, and the most attributes (namespace declarations included) of one.
    static constexpr qint64 MaxTag = 64 * 1024;
    static constexpr int MaxAttributes = 64;
    // The most elements open at once.
    static constexpr int MaxDepth = 256;

    enum class Verdict { Within, TooLarge, Unreadable };

    // The next bytes of the document: Within while everything so far is; once it is not, the
    // verdict stays.
    Verdict take(QByteArrayView bytes);
    Verdict verdict() const { return m_verdict; }

private:
    enum class At {
        Text,        // between tags
        TagStart,    // after "<"
        Bang,        // after "<!": a comment or a character data section
        StartTag,    // "<name ..."
        EndTag,      // "</name ..."
        Instruction, // "<?...?>"
        Comment,     // "<!--...-->"
        CData,       // "<![CDATA[...]]>"
    };
    void step(char c);
    void startToken(At at);

    At m_at = At::Text;
    qint64 m_length = 0;   // bytes of the token under way
    char m_quote = 0;      // the quote of the attribute value under way in a tag, or 0
    char m_last = 0;       // the byte before this one (in a tag: outside quotes, not a space)
    char m_beforeLast = 0;
    const char* m_wanted = nullptr;   // after "<!": "--" or "[CDATA["
    int m_bang = 0;                   // bytes of it matched so far
    int m_attributes = 0;
    int m_depth = 0;
    Verdict m_verdict = Verdict::Within;
};
