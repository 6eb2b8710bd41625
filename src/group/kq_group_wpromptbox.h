#pragma once

#include "kq_common_qsswindow.h"
#include "xs_contact.h"

#include <QString>

class QLabel;
class QPushButton;
class QTimer;

// A group notice: the group's name and one line of text, closing itself 5000 ms after it was
// shown (or after the pointer left it). When the text names an account whose contact name the
// contact service is still looking up, the answer puts the name in its place.
class KQ_Group_WPromptBox : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    static constexpr int CloseDelayMs = 5000;

    explicit KQ_Group_WPromptBox(QWidget* parent = nullptr);
    ~KQ_Group_WPromptBox() override;

    void setGroupName(QString text);
    void setMessage(QString text);
    void setAccount(QString account);
    void startCloseTimer();

    QString groupNameText() const;
    QString messageText() const;
    QString messageToolTip() const;
    QTimer* closeTimer() const { return m_closeTimer; }

private slots:
    void slotContactInfoGetRst(QString account, XS_ContactData data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPushButton* m_btnClose;
    QLabel* m_labelPic;
    QLabel* m_labelGroupName;
    QLabel* m_labelMsg;
    QTimer* m_closeTimer;
    QString m_account;
};
