#pragma once

class KQ_Common_Button;
class QWidget;

// What the chat's and the history's voice rows draw alike.
struct KQ_Common_VoiceBubble
{
    // The gap between the play button and the length in a clip's bubble: longer clips, wider
    // bubbles, no wider from 15 s on.
    static int lengthSpacing(unsigned seconds);
    // A flat button of the bubble that never takes the focus.
    static KQ_Common_Button* flatButton(QWidget* parent, const char* name);
};
