#pragma once

#include "kq_common_qsswindow.h"
#include "zelq.h"

#include <QString>
#include <QTimer>

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Dial-pad commands: the "value" property of each key and the first argument of
// sigDialButtonClicked(int,QString).
enum EnDialCommand {
    EN_DIAL_0 = 0,
    EN_DIAL_1 = 1,
    EN_DIAL_2 = 2,
    EN_DIAL_3 = 3,
    EN_DIAL_4 = 4,
    EN_DIAL_5 = 5,
    EN_DIAL_6 = 6,
    EN_DIAL_7 = 7,
    EN_DIAL_8 = 8,
    EN_DIAL_9 = 9,
    EN_DIAL_CALL = 10,
    EN_DIAL_VIDEO_CALL = 11,   // never sent by the dial pad; the search bar accepts it
    EN_DIAL_BACKSPACE = 12,
    EN_DIAL_ASTERISK = 13,
    EN_DIAL_POUND = 14,
    EN_DIAL_CLOSE = 16,
};

// The dial pad: a small frameless window with a number field and twelve keys. It only edits its
// number and reports key commands; the search bar mirrors the number and turns the call command
// into a chat request. "0" held for a second gives "+", backspace repeats while held.
class KQ_Mainframe_WDialWidget : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Mainframe_WDialWidget(QWidget* parent = nullptr);
    ~KQ_Mainframe_WDialWidget() override;

signals:
    void sigDialButtonClicked(int command, QString number);
    void sigEditChange(QString text);

public slots:
    void slotDialButtonClicked(int command);
    void slotButtonValue();
    void slotClearNum();
    void slotSearchChange(QString& text);
    void slotPressed();
    void slotReleased();
    void slotPressed0();
    void slotReleased0();
    void slotTimeOutShowAdd();
    void slotTimeOut();
    void slotCalling(ZELQ_BOOL calling);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initUi();
    void initConnections();
    QPushButton* makeKey(const QString& objectName, int value, const QString& text);
    void insertText(const QString& text);
    void deleteBeforeCursor();

    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_numberRow;
    QHBoxLayout* m_closeRow;
    QHBoxLayout* m_fieldLayout;
    QHBoxLayout* m_keypadRow;
    QGridLayout* m_keypadGrid;
    QHBoxLayout* m_callRow;
    QPushButton* m_digitKeys[10];
    QLineEdit* m_numEdit;
    QPushButton* m_backspaceButton;
    QPushButton* m_callButton;
    QPushButton* m_asteriskButton;
    QPushButton* m_poundButton;
    QPushButton* m_exitButton;
    QTimer* m_repeatTimer;
    QTimer m_longPressTimer;
    // "0" held this long gives "+"; backspace repeats after the first delay, then at the next.
    static constexpr int LongPressMs = 1000;
    static constexpr int FirstRepeatMs = 300;
    static constexpr int NextRepeatMs = 100;
};
