/*
 * Computes a bubble's spacing and builds its buttons.
 */
#include "kq_common_voicebubble.h"

#include "kq_common_button.h"

// 9 s gives 110, 10 s gives 112 and 14 s gives 152; from 15 s it stays 162.
int KQ_Common_VoiceBubble::lengthSpacing(unsigned seconds)
{
    if (seconds < 10)
        return int(10 * seconds + 20);
    if (seconds < 15)
        return int(10 * seconds + 12);
    return 162;
}

KQ_Common_Button* KQ_Common_VoiceBubble::flatButton(QWidget* parent, const char* name)
{
    auto* button = new KQ_Common_Button(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}
