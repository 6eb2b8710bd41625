#pragma once

#include "kq_common_qssdialog.h"
#include "zelq.h"

class QLineEdit;
class QPushButton;

// The small window in which the user joins a conference by its number and password. It refuses
// during a call, asks the conference service to join (origin 0) and tells about every failed join
// that the service reports while it exists.
class KQ_Meeting_WAddMeeting : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WAddMeeting(QWidget* parent = nullptr);
    ~KQ_Meeting_WAddMeeting() override;

public slots:
    void slotClose();
    void slotAddMeeting();
    void slotJoinResult(ZELQ_INT result, ZELQ_INT error);

public:
    // What the window tells about a join result: the meetings page reports through it before the
    // window is first built.
    static void reportJoinResult(ZELQ_INT result, ZELQ_INT error);
    void reject() override;

private:
    QPushButton* m_close;
    QLineEdit* m_editID;
    QLineEdit* m_editPassword;
    QPushButton* m_addMeeting;
};
