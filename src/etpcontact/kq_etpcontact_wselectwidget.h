/*
 * Lets its owner drive the member table without including the table's class: calls go in by the
 * slots, and a double click comes out as a signal.
 */
#pragma once

#include "kq_common_qsswidget.h"
#include "xs_contact.h"

class KQ_EtpContact_WSelectView;
class QHBoxLayout;

// The picker's member pane: the member table after a 20 px margin, its slots and signal relayed.
class KQ_EtpContact_WSelectWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WSelectWidget(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WSelectWidget() override;

    KQ_EtpContact_WSelectView* selectView() const { return m_selectView; }

signals:
    void sigDoubleClicked(int column, XS_ContactEabData contactEabData);

public slots:
    void slotSearchContentChanged(QString text);
    void slotShowDepartment(QString departmentId);
    void slotAddContact();
    void slotShowStruct(bool bResult);

protected:
    // The constructor calls these three, so an override in a derived class is not reached from
    // there.
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();

private:
    int m_mode;
    QHBoxLayout* m_layout;
    KQ_EtpContact_WSelectView* m_selectView;
};
