#pragma once

#include <QString>

class QWidget;

// Shared helpers of the user-interface modules: style sheets and text eliding.

// The whole content of a file (in practice a style sheet of the resources) as Latin-1 text;
// empty when the file cannot be read. Sheets are therefore kept in plain ASCII.
QString readTextFile(QString path);

// readTextFile(path) set as w's style sheet; an unreadable file leaves w with an empty sheet.
void applyQssFile(QString path, QWidget* w);

// Sets w's own sheet again ("{}" when it has none), so that the style polishes w anew and
// selectors on dynamic properties that just changed take effect.
void ensureStyleSheet(QWidget* w);

// To be called after one of w's dynamic properties changed.
void repolishWidget(QWidget* w);

// The text elided at the right to the given pixel width, measured in "Microsoft YaHei" at 18 px.
QString elideTitleText(QString text, int width);

// The text elided at the right to w's current width, measured in w's own font.
QString elideTextToWidth(QString text, QWidget* w);
