#pragma once

#include <QString>

// The text elided at the right to width pixels, measured in "Microsoft YaHei" at pixelSize: the
// login window's display name (16 px, 400 px) and the contact cards' names.
QString elideTextYaHei(const QString& text, int pixelSize, int width);
