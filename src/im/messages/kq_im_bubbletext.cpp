#include "kq_im_bubbletext.h"

#include "kq_common_faceexpressdictionary.h"

QString KQ_IM_BubbleText::shownPart(const QString& text)
{
    const qsizetype marker = text.indexOf(KQ_Common_FaceExpressDictionary::styleMarker);
    return marker < 0 ? text : text.left(marker);
}

KQ_IM_BubbleText KQ_IM_BubbleText::measure(const KQ_Common_FaceExpressDictionary& faces, const QString& text,
                                           int width, bool wrap)
{
    KQ_IM_BubbleText out;
    width = qMax(1, width);
    const QString shown = shownPart(text);
    const QString style = text.mid(shown.size());
    out.wrapped = wrap ? faces.wrapText(shown, width) : shown;
    faces.calcMessageSize(out.wrapped + style, width, &out.size, &out.colour, &out.font);
    return out;
}
