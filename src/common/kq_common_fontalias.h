#pragma once

// The style sheets and texts ask for "Microsoft YaHei" (also by its Chinese name); this
// machine has the WenQuanYi Micro Hei CJK font instead. Call once after the application object
// exists, before any window is built.
void installFontAliases();
