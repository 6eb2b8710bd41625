#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The text that pasted HTML shows, read straight from the markup without building a document:
// laying out megabytes of markup only to keep the first few thousand characters would hold the
// client for seconds. Tags go, the content of script, style and title elements goes, block
// elements and <br> break the line, white space collapses as a browser shows it (not inside
// <pre>), character references are decoded. Pictures are left out: a picture named by pasted
// markup may be any file of this computer, and the chat sends text.
class KQ_IM_PastedHtml
{
public:
    // The first limit characters of that text (all of it for a negative limit); reading stops
    // there. What a limit cuts off is the end of the text the whole markup gives, never a change
    // to its start.
    static QString text(QStringView html, qsizetype limit = -1);

    // The character an HTML character entity name stands for ("nbsp", "mdash", without '&' and
    // ';'); a null QChar for a name not known here.
    static QChar namedCharacter(QStringView name);
};
