#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// The field of the general settings page in which the user presses a new hot key: it shows the
// combination as text ("Ctrl+Shift+X"), never the typed characters. Only Shift, Ctrl and Alt in
// their seven combinations count; Backspace (with any modifiers) and Tab empty the field.
class KQ_Setting_getInputKey : public QLineEdit
{
    Q_OBJECT
public:
    explicit KQ_Setting_getInputKey(QWidget* parent = nullptr);
    ~KQ_Setting_getInputKey() override;

    // 513 "Shift", 514 "Ctrl", 515 "Ctrl+Shift", 516 "Alt", 517 "Alt+Shift", 518 "Ctrl+Alt",
    // 519 "Alt+Ctrl+Shift"; empty for any other code.
    static QString modifierText(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showKey(int code, QKeyEvent* event);
    // The text of the event's key; Tab, Backtab and Backspace empty the field and give "".
    QString keyText(QKeyEvent* event);
};
