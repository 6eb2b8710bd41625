/*
 * Turns key presses into the text of a hot key. keyPressEvent looks up the held modifiers in a
 * table and passes the code to showKey, which writes the modifier text and adds what keyText
 * returns for the key. The field itself is the only state, rewritten at each matching press.
 */
#include "kq_setting_getinputkey.h"

#include <QKeyEvent>

namespace {

struct ModifierCode
{
    Qt::KeyboardModifiers modifiers;
    int code;
};

// Each code is 512 plus 1 for Shift, 2 for Ctrl and 4 for Alt. modifierText switches on the same
// codes, so a new row needs a case there or its modifiers show as empty text.
const ModifierCode kModifierCodes[] = {
    {Qt::ShiftModifier, 513},
    {Qt::ControlModifier, 514},
    {Qt::ControlModifier | Qt::ShiftModifier, 515},
    {Qt::AltModifier, 516},
    {Qt::AltModifier | Qt::ShiftModifier, 517},
    {Qt::ControlModifier | Qt::AltModifier, 518},
    {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, 519},
};

} // namespace

KQ_Setting_getInputKey::KQ_Setting_getInputKey(QWidget* parent)
    : QLineEdit(parent)
{
}

KQ_Setting_getInputKey::~KQ_Setting_getInputKey() = default;

QString KQ_Setting_getInputKey::modifierText(int code)
{
    switch (code) {
    case 513: return QStringLiteral("Shift");
    case 514: return QStringLiteral("Ctrl");
    case 515: return QStringLiteral("Ctrl+Shift");
    case 516: return QStringLiteral("Alt");
    case 517: return QStringLiteral("Alt+Shift");
    case 518: return QStringLiteral("Ctrl+Alt");
    case 519: return QStringLiteral("Alt+Ctrl+Shift");
    default: return QString();
    }
}

void KQ_Setting_getInputKey::keyPressEvent(QKeyEvent* event)
{
    // The line edit's own handling is never called: typed characters do not enter the field.
    for (const ModifierCode& entry : kModifierCodes) {
        // The modifiers must match exactly: a key without modifiers, or one with a further
        // modifier such as Meta, finds no entry and leaves the field as it was.
        if (event->modifiers() == entry.modifiers) {
            showKey(entry.code, event);
            break;
        }
    }
    // Covers Backspace without modifiers, which the table does not match.
    if (event->key() == Qt::Key_Backspace)
        clear();
}

void KQ_Setting_getInputKey::showKey(int code, QKeyEvent* event)
{
    clear();
    // Written before keyText runs, because keyText may empty the field and that must be the last
    // word. Pressing Ctrl, Shift and X in turn shows "Ctrl", "Ctrl+Shift" and then "Ctrl+Shift+X".
    setText(modifierText(code));
    const QString key = keyText(event);
    if (!key.isEmpty()) {
        clear();
        setText(modifierText(code) + QLatin1Char('+') + key);
    }
}

QString KQ_Setting_getInputKey::keyText(QKeyEvent* event)
{
    const int key = event->key();
    // Qt's codes for digits and capital letters equal their character codes, so the key converts
    // directly.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QString(QChar(key));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Apostrophe: return QStringLiteral("'");
    case Qt::Key_Asterisk: return QStringLiteral("*");
    case Qt::Key_Plus: return QStringLiteral("+");
    case Qt::Key_Comma: return QStringLiteral(",");
    case Qt::Key_Minus: return QStringLiteral("-");
    case Qt::Key_Period: return QStringLiteral(".");
    case Qt::Key_Slash: return QStringLiteral("/");
    case Qt::Key_Semicolon: return QStringLiteral(";");
    case Qt::Key_Equal: return QStringLiteral("=");
    // With Shift held the key can arrive as a brace. Shift is already in the modifier text, so the
    // unshifted character is shown: "Ctrl+Shift+[".
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return QStringLiteral("[");
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return QStringLiteral("\\");
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return QStringLiteral("]");
    case Qt::Key_QuoteLeft: return QStringLiteral("`");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
        clear();
        return QString();
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_PageUp: return QStringLiteral("PageUp");
    case Qt::Key_PageDown: return QStringLiteral("PageDown");
    // Modifier keys pressed alone end here as well, which leaves just the modifier text in the
    // field.
    default: return QString();
    }
}
