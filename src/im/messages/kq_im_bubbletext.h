#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QTextOption>

class KQ_Common_FaceExpressDictionary;

// A message text as its bubble shows it, measured the same way for the delegate's row heights and
// the rows' bubbles: the part before the style marker (the marker and the sender's style suffix
// are never shown) as HTML, laid out in the suffix's font by the width the bubble has. The
// bubble's browser wraps the lines itself at that width, so no break is ever put into a word (a
// long address stays one link) and a font wider than the default one still fills whole lines.
struct KQ_IM_BubbleText
{
    // The browser's margin around the text, as QTextDocument has it by default.
    static constexpr int DocumentMargin = 4;
    // The lowest text box a bubble has.
    static constexpr int MinHeight = 26;
    // The width of the status icon and its space beside an IP SMS's text.
    static constexpr int SmsStatusRoom = 36;

    // What the browser shows: escaped, emoticon pictures, links when asked, "<br>" per line break.
    QString html;
    // What a copy holds (and pastes back as the same message): the text as typed, real line
    // breaks, each emoticon as its picture tag, links as their text.
    QString tagText;
    // The browser's size: the text laid out at the width (never wider), at least MinHeight high.
    QSize size;
    QFont font;
    QColor colour;

    // width: the row's text width (below 1 counts as 1); styled false: the default font and
    // black, whatever suffix the text has.
    static KQ_IM_BubbleText measure(const KQ_Common_FaceExpressDictionary& faces, const QString& text, int width,
                                    bool links, bool styled = true);
    // The text before the style marker (all of it without one).
    static QString shownPart(const QString& text);
    // The size of the HTML laid out in the font at the width with the margin and wrap mode, as a
    // browser or label of that width lays it out: as wide as its longest line, never wider than
    // the width.
    static QSize layoutSize(const QString& html, const QFont& font, int width, int margin, QTextOption::WrapMode wrap);
    // The text width of a row in a list that wide: the list less 44, less the avatar column for
    // others' messages (64) or 32 for one's own; never below 1.
    static int textWidth(int listWidth, bool own);
};
