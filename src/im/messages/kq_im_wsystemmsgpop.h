#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QPushButton;

// The pop-up of a newly arrived system or enterprise announcement: its kind and its text. A left
// click opens the system-message window and closes the pop-up; the close button only closes it.
// It has no time-out.
class KQ_IM_WSystemMsgPop : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WSystemMsgPop(QString globalMsgId, QWidget* parent = nullptr);
    ~KQ_IM_WSystemMsgPop() override;

    QString globalMsgId() const { return m_globalMsgId; }

signals:
    // A left click, just before the pop-up closes.
    void sigShowSystemMsg();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUi();
    void fill();

    QString m_globalMsgId;
    QLabel* m_labTitlePng = nullptr;
    QLabel* m_labSysMsgType = nullptr;
    QLabel* m_labSysMsgTitle = nullptr;
    QLabel* m_labSysMsgNote = nullptr;
    QPushButton* m_btnClose = nullptr;
};
