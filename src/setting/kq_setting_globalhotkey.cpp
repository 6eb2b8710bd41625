#include "kq_setting_globalhotkey.h"

#include "kq_platform_hotkey.h"

#include <QDebug>
#include <QPointer>

namespace {

// The modifier bits of a Qt key code: Shift, Control, Alt, Meta.
const int kModifierBits = 0x1E000000;

// The platform's report reaches the filter through one connection; a later hot key object makes
// it again (the previous one is not kept).
QMetaObject::Connection g_filterConnection;

QString combinationText(int key, int modifiers)
{
    return QKeySequence(key | modifiers).toString(QKeySequence::PortableText);
}

} // namespace

KQ_Setting_GlobalHotKey::KQ_Setting_GlobalHotKey(QObject* parent)
    : QObject(parent)
{
    QObject::disconnect(g_filterConnection);
    g_filterConnection = QObject::connect(KQ_Platform_HotKey::instance(), &KQ_Platform_HotKey::sigHotKey, &hotKeyEventFilter);
}

KQ_Setting_GlobalHotKey::~KQ_Setting_GlobalHotKey()
{
    // The registration stays with the platform until the process ends; only the map forgets us.
    auto& map = shortcuts();
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == this)
            it = map.erase(it);
        else
            ++it;
    }
}

QHash<QPair<quint32, quint32>, KQ_Setting_GlobalHotKey*>& KQ_Setting_GlobalHotKey::shortcuts()
{
    static QHash<QPair<quint32, quint32>, KQ_Setting_GlobalHotKey*> map;
    return map;
}

int KQ_Setting_GlobalHotKey::key() const
{
    return m_key;
}

int KQ_Setting_GlobalHotKey::modifiers() const
{
    return m_modifiers;
}

bool KQ_Setting_GlobalHotKey::setKeySequence(const QKeySequence& sequence)
{
    const int heldKey = m_key;
    const int heldModifiers = m_modifiers;
    if (m_key != 0)
        clearKeySequence();
    const int combined = sequence.isEmpty() ? 0 : sequence[0].toCombined();
    if (registerPair(combined & ~kModifierBits, combined & kModifierBits))
        return true;
    qDebug() << "Failed to register hotkey:" << combinationText(combined & ~kModifierBits, combined & kModifierBits);
    // A combination that cannot be had leaves the one held before as the hot key.
    if (heldKey != 0 && !registerPair(heldKey, heldModifiers))
        qDebug() << "Failed to register hotkey again:" << combinationText(heldKey, heldModifiers);
    return false;
}

bool KQ_Setting_GlobalHotKey::registerPair(int key, int modifiers)
{
    const quint32 vk = toVirtualKey(key);
    const quint32 mods = toWindowsModifiers(modifiers);
    // A key without a mapping would register a combination that can never be pressed.
    if (vk == 0 || !registerGlobalHotKey(int(vk), int(mods)))
        return false;
    m_key = key;
    m_modifiers = modifiers;
    shortcuts().insert(qMakePair(vk, mods), this);
    return true;
}

bool KQ_Setting_GlobalHotKey::clearKeySequence()
{
    const quint32 vk = toVirtualKey(m_key);
    const quint32 mods = toWindowsModifiers(m_modifiers);
    const bool ok = unregisterGlobalHotKey(int(vk), int(mods));
    shortcuts().remove(qMakePair(vk, mods));
    if (!ok)
        qDebug() << "Failed to unregister hotkey:" << combinationText(m_key, m_modifiers);
    m_key = 0;
    m_modifiers = 0;
    return ok;
}

void KQ_Setting_GlobalHotKey::activateShortcut(quint32 nativeKey, quint32 nativeModifiers)
{
    qDebug() << "hot key pressed:" << nativeKey << nativeModifiers;
    const auto& map = shortcuts();
    if (map.isEmpty())
        return;
    const QPointer<KQ_Setting_GlobalHotKey> owner = map.value(qMakePair(nativeKey, nativeModifiers));
    if (owner)
        emit owner->sigActivated();
}

quint32 KQ_Setting_GlobalHotKey::toVirtualKey(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return quint32(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + quint32(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Print: return 42;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    // Punctuation the key capture can show, by the key that types it on the main keyboard (the
    // capture never takes keypad keys): the OEM codes, and two codes of our own for "=" and "*",
    // which share a key with "+" and "8" on some layouts and have one of their own on others.
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    case Qt::Key_Equal: return KQ_Platform_HotKey::VkEqual;
    case Qt::Key_Asterisk: return KQ_Platform_HotKey::VkAsterisk;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
    }
}

quint32 KQ_Setting_GlobalHotKey::toWindowsModifiers(int modifiers)
{
    quint32 mods = 0;
    if (modifiers & Qt::ShiftModifier)
        mods |= 4;
    if (modifiers & Qt::ControlModifier)
        mods |= 2;
    if (modifiers & Qt::AltModifier)
        mods |= 1;
    return mods;
}

void hotKeyEventFilter(int id)
{
    const auto& map = KQ_Setting_GlobalHotKey::shortcuts();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (int(it.key().first ^ it.key().second) == id) {
            if (KQ_Setting_GlobalHotKey* owner = it.value())
                owner->activateShortcut(it.key().first, it.key().second);
            return;
        }
    }
}
