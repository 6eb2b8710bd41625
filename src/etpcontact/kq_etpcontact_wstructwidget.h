#pragma once

#include "kq_common_qsswidget.h"

class KQ_EtpContact_WStructView;

// The left pane of the browse picker: the department tree and a line beside it.
class KQ_EtpContact_WStructWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WStructWidget(QWidget* parent = nullptr);
    ~KQ_EtpContact_WStructWidget() override;

    KQ_EtpContact_WStructView* structView() const { return m_structView; }

signals:
    void sigSearchEabContacts(QString deptName);
    void sigShowDepartment(QString departmentId);

private:
    KQ_EtpContact_WStructView* m_structView;
    QWidget* m_vlineLab;
};
