#pragma once

#include "kq_common_qsswindow.h"
#include "xs_contact.h"

class QLabel;
class QPushButton;
class QTimer;

// The notice that adding or deleting a contact failed on the network: a title and a message that
// names the person (their number until the contact service knows the name). It closes itself 5 s
// after the pointer last left it, or on Return or Enter.
class KQ_Contact_WPromptBox : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Contact_WPromptBox(QWidget* parent = nullptr);
    ~KQ_Contact_WPromptBox() override;

    void setTitle(QString text);
    void setMessage(QString text);
    void setServiceNumber(QString number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);

private:
    void initUi();
    void startCloseTimer();

    QPushButton* m_btnClose = nullptr;
    QLabel* m_titleTextLabel = nullptr;
    QLabel* m_labelMsg = nullptr;
    QTimer* m_closeTimer = nullptr;
    QString m_serviceNumber;
    QString m_message;
};
