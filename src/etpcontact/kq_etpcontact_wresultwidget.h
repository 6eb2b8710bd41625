#pragma once

#include "kq_common_qsswidget.h"
#include "kq_model_etpcontactdata.h"
#include "xs_contact.h"

#include <QList>

class KQ_EtpContact_WResultView;
class QHBoxLayout;

// The picker's chosen pane: the chosen-contacts table between 20 px margins.
class KQ_EtpContact_WResultWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WResultWidget(QWidget* parent = nullptr);
    ~KQ_EtpContact_WResultWidget() override;

    KQ_EtpContact_WResultView* resultView() const { return m_resultView; }
    // Every chosen record, in table order; each person is made known to the contact service.
    void collectResults(QList<KQ_Model_EtpContactData>& out);

public slots:
    void slotRecvSelectDoubleClicked(int column, XS_ContactEabData contactData);
    void slotAddTmpContact(XS_ContactEabData contactData);
    void slotDelContact();

protected:
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();

private:
    QHBoxLayout* m_layout;
    KQ_EtpContact_WResultView* m_resultView;
};
