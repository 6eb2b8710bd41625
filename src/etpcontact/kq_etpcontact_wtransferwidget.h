#pragma once

#include "kq_common_qssdialog.h"
#include "kq_model_etpcontactdata.h"

class KQ_Common_WTitleBar;
class KQ_EtpContact_WSearchBar;
class KQ_Etpcontact_WTransferView;
class QLabel;
class QPushButton;
class QWidget;

// The call-transfer dialog: the user searches the personal contacts and the directory, picks one
// person and one of that person's numbers, and confirms. The chat window reads the choice back
// with slotTransferRowData (by name) once the dialog was accepted. Type 1 consultative, 2 quick.
class KQ_EtpContact_WTransferWidget : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WTransferWidget(int transferType, QWidget* parent = nullptr);
    ~KQ_EtpContact_WTransferWidget() override;

    int transferType() const { return m_transferType; }
    KQ_Etpcontact_WTransferView* contactView() const { return m_contactView; }
    KQ_EtpContact_WSearchBar* searchBar() const { return m_searchBar; }
    QString titleText() const;

signals:
    void sigTransferTriggered(int transferType, KQ_Model_EtpContactData transferTo);

public slots:
    // The one selected person and the dialog's type; false without exactly one selected row.
    bool slotTransferRowData(int& transferType, KQ_Model_EtpContactData& resultData);
    void slotTransfer();
    void slotClose();
    void slotShowMin();

private:
    // The numbers of the current call's peer; empty without a call.
    static QStringList currentPeer();

    int m_transferType;
    KQ_Common_WTitleBar* m_titleBar;
    QWidget* m_topWidget;
    QLabel* m_titleLabel;
    KQ_EtpContact_WSearchBar* m_searchBar;
    QWidget* m_centerWidget;
    KQ_Etpcontact_WTransferView* m_contactView;
    QWidget* m_bottomWidget;
    QLabel* m_bottomLine;
    QPushButton* m_transferBtn;
    QPushButton* m_cancelBtn;
};
