#pragma once

#include "kq_common_qsswindow.h"

#include <QSharedPointer>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class XS_ImUnifiedChat;

// What the arrival notices and the incoming-call dialog share until their own Parts are built: a
// small frameless window with a title line, one line of text, a close button and an optional row
// of buttons; it can close itself after a while (the wait stops while the mouse rests on it). The
// notice manager places it and deletes it when it closes.
class KQ_IM_WNoticeWindow : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WNoticeWindow(QWidget* parent = nullptr);
    ~KQ_IM_WNoticeWindow() override;

    QString titleText() const;
    QString bodyText() const;
    // The running auto-close wait in ms; 0 without one.
    int autoCloseInterval() const;

protected:
    void setTitleText(const QString& text);
    void setBodyText(const QString& text);
    // (Re)starts the wait after which the notice closes itself.
    void startAutoClose(int ms);
    QPushButton* addButton(const QString& text);
    // A left click on the notice outside its buttons.
    virtual void clicked();
    // Asks the IM controller (found by name) to open the chat.
    static void openChat(int chatKind, const QString& id);
    // The text of a text or SMS message of the chat; empty for other kinds.
    static QString messageText(const QSharedPointer<XS_ImUnifiedChat>& chat, const QString& msgId);

    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_titleLabel;
    QLabel* m_bodyLabel;
    QHBoxLayout* m_buttonRow;
    QTimer* m_closeTimer = nullptr;
};
