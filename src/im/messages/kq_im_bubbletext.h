#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class KQ_Common_FaceExpressDictionary;

// A message text measured for its bubble, the same way for the delegate's row heights and the
// rows' bubble widths: the part before the style marker wrapped to the width (the marker and the
// sender's style suffix are never wrapped or shown), then measured in the suffix's font.
struct KQ_IM_BubbleText
{
    // The text before the style marker, with the wrap's line breaks.
    QString wrapped;
    QSize size;
    QFont font;
    QColor colour;

    // width below 1 counts as 1; wrap false measures the text as it stands.
    static KQ_IM_BubbleText measure(const KQ_Common_FaceExpressDictionary& faces, const QString& text, int width,
                                    bool wrap = true);
    // The text before the style marker (all of it without one).
    static QString shownPart(const QString& text);
};
