#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// The application-modal box that shows every login message under the title "系统消息". It is
// shown without blocking; the login window destroys it when it shows the next message.
class KQ_Login_WPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Login_WPrompt(QWidget* parent = nullptr);
    ~KQ_Login_WPrompt() override;

    // An empty text leaves the message as it was.
    void setMessage(QString message);

signals:
    void sigClosePrompt();

public slots:
    void slotClosePrompt();

protected:
    // Enter and Return close the box; every other key, Escape included, is ignored.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QPushButton* m_btnClose;
    QLabel* m_labelTitle;
    QLabel* m_labelMsg;
    QPushButton* m_btnLine;
    QPushButton* m_btnOk;
};
