#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QLabel;

// The texts every recent row builds from its conversation: the shown last message, the badges
// and the tool tips of outside text.
class KQ_Recent_RowText
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Recent_RowText)

public:
    // The last message as the group, multi-party and contact rows show it: "[图片]" for a picture
    // (type 3), "[名片]" for a card (type 10), a membership notification (type 256) as its title and
    // members, a call record (type 257) as "[通话]", a file (types 2, 8, 9) by its name as every
    // window shows file names (KQ_Platform_FileName::shown); otherwise the text as its bubble
    // shows it (KQ_Common_MessageHtml::bodyOf: never read as markup, so "a<b>.txt" stays whole)
    // cut at its style marker, and every emoticon code (followed by one blank, then alone) shown
    // as "[表情]". What it gives back is plain text, for plain-text labels.
    static QString shownLastMessage(const QString& text, int msgType, const QStringList& emoticonCodes);
    // What a row shows for a call record, which carries no text of its own: never an empty line.
    static QString callText();
    // The stored text as its bubble shows it (KQ_Common_MessageHtml::bodyOf), callText() for a
    // call record, a file's name as shown: plain text.
    static QString storedOrCall(const QString& text, int msgType);
    // The text before the last style marker; the whole text without one.
    static QString cutAtStyleMarker(const QString& text);
    // "   " and the count (below 100) or "..." (100 and more).
    static QString badgeText(int count);
    // A count above 0 shows the badge with its text, 0 or less hides it.
    static void setBadge(QLabel* badge, int count);
    // The emoticon codes of the dictionary registered as "imEmotion", in its order; empty without it.
    static QStringList emoticonCodes();
    // Text from other users as a tool tip: escaped, so that it is never read as markup.
    static QString toolTip(const QString& text);
};
