#pragma once

#include <QList>

class QLabel;

// Gives the captions of a form one column, as wide as the widest of them needs in the language
// shown (plus room), and never narrower than least nor than the width the window's style sheet
// gave them: none is cut, the values stay in one column. A caption hidden in its window does not
// widen the column; one that wraps needs only its widest word (it takes another line instead).
// The width goes on the captions as a style sheet of their own, which outlasts a later polish by
// the window's sheet. Called once the texts, the window's style sheet and the shown rows are set,
// and again whenever one of them changes.
void fitCaptionColumn(const QList<QLabel*>& captions, int least = 0, int room = 0);
