#pragma once

class KQ_Common_ElidedLabel;
class KQ_Common_QssWidget;
class QLabel;
class QPushButton;
class QWidget;

// The form both message toasts share, built into the toast: the panel "m_wEntire" fills it and
// holds, left to right, 13 px, the avatar "m_lPictureLabel", 13 px, a text column (6 px, the name
// row, the line "m_lMsgContentLabel", then the bottom space), the close button "m_bCloseButton" 4 px
// below the top, 4 px. No margins and no spacing anywhere; names and lines are plain text (they come
// from other users), and a long one is shortened with "…" to the toast's width instead of widening
// it (never cut mid-letter). The close button closes the toast.
struct KQ_IM_ToastForm
{
    KQ_Common_QssWidget* entire = nullptr;
    QLabel* picture = nullptr;
    KQ_Common_ElidedLabel* name = nullptr;
    // "m_lAccountLabel" beside the name; only when asked for.
    QLabel* account = nullptr;
    KQ_Common_ElidedLabel* content = nullptr;
    QPushButton* close = nullptr;

    static KQ_IM_ToastForm build(QWidget* toast, bool withAccount, int bottomSpace);
    // Where a new toast starts: 300 px left of and 50 px above the bottom-right corner of the
    // available desktop (the notice placement moves it once it is added there).
    static void placeInitially(QWidget* toast);
    // Once filled: on top of other windows, never taking the keyboard from what the user types in,
    // and exactly the panel's size as the sheets give it (no translucent strip around it).
    void finish(QWidget* toast) const;
};
