#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPair>

// The one system-wide hot key of the client. A combination is kept in the settings' form (a Qt
// key and Qt modifier bits) and registered in the Windows form the rest of the client speaks
// (virtual-key code and MOD_* flags): that pair is the combination's identity, Ctrl+Shift+X being
// 88 with modifiers 6. The platform reports a pressed hot key by its id; hotKeyEventFilter turns
// the id back into the registered pair and hands it to activateShortcut, which raises
// sigActivated. One instance per process (owned by the settings controller); GUI thread only.
class KQ_Setting_GlobalHotKey : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Setting_GlobalHotKey(QObject* parent = nullptr);
    ~KQ_Setting_GlobalHotKey() override;

    // Releases the combination held before (when there is one), then registers the first key of
    // the sequence. False when the key has no mapping or the platform refused it (another program
    // holds it, or there is no way to grab keys here): the combination held before is then
    // registered again and stays the hot key.
    bool setKeySequence(const QKeySequence& sequence);
    // Releases the held combination; false when the platform had none to release.
    bool clearKeySequence();
    // The platform saw the pair pressed: the object that registered it raises sigActivated.
    void activateShortcut(quint32 nativeKey, quint32 nativeModifiers);

    int key() const;
    int modifiers() const;

    // Qt key -> Windows virtual-key code; 0 for a key without a mapping.
    static quint32 toVirtualKey(int key);
    // Qt Shift, Control, Alt -> MOD_SHIFT 4, MOD_CONTROL 2, MOD_ALT 1; Meta is dropped.
    static quint32 toWindowsModifiers(int modifiers);

    // The registered pairs, with their owner.
    static QHash<QPair<quint32, quint32>, KQ_Setting_GlobalHotKey*>& shortcuts();

signals:
    void sigActivated();

private:
    // Registers the combination and makes it the held one; false (nothing held) when refused.
    bool registerPair(int key, int modifiers);

    int m_key = 0;
    int m_modifiers = 0;
};

// The platform's report of a pressed hot key (its id, the virtual key XOR the modifiers): the
// registered pair with that id goes to activateShortcut; an id of no registered pair is ignored.
void hotKeyEventFilter(int id);
