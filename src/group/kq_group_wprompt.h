#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QPushButton;

// The group windows' OK/Cancel question. exec() returns 1 for "确定" or Enter, 0 for "取消" or the
// close button.
class KQ_Group_WPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Group_WPrompt(QWidget* parent = nullptr);
    ~KQ_Group_WPrompt() override;

    void setText(QString text);
    QString text() const;

public slots:
    void slotClickBtnOk();
    void slotClickBtnCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_btnClose;
    QLabel* m_labelMsg;
    QPushButton* m_btnLine;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
