#pragma once

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QPushButton;

// The Finish and Cancel row of the select picker; each button sends its command code.
class KQ_EtpContact_WBottomBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    // The picker's commands: finish accepts, cancel (and 750) rejects.
    enum Command { CommandClose = 750, CommandOk = 755, CommandCancel = 756 };

    explicit KQ_EtpContact_WBottomBar(QWidget* parent = nullptr);
    ~KQ_EtpContact_WBottomBar() override;

signals:
    void sigSendCommand(int command);

public slots:
    void slotOK();
    void slotCancel();

protected:
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();

private:
    QHBoxLayout* m_layout;
    QWidget* m_leftSpace;
    QPushButton* m_finishButton;
    QPushButton* m_cancelButton;
};
