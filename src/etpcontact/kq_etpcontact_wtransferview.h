#pragma once

#include "kq_common_wtableview.h"

#include <QString>

class KQ_Common_Menu;
class KQ_EtpContact_TransferDelegate;
class KQ_Model_EtpContactData;
class KQ_Model_TransferModel;
class KQ_EtpContact_WLoadingLabel;
class QLabel;

// The result table of the call-transfer dialog: the personal contacts matching the keyword, with
// a link on to the directory; else directory pages, loaded while scrolling. A press on one of a
// row's four numbers chooses it.
class KQ_Etpcontact_WTransferView : public KQ_Common_WTableView
{
    Q_OBJECT
public:
    explicit KQ_Etpcontact_WTransferView(QWidget* parent = nullptr);
    ~KQ_Etpcontact_WTransferView() override;

    void initView() override;
    void initConnections() override;

    KQ_Model_TransferModel* transferModel() const { return m_model; }
    QLabel* resultLabel() const { return m_resultLabel; }
    KQ_EtpContact_WLoadingLabel* loadingLabel() const { return m_loadingLabel; }
    KQ_Common_Menu* contextMenu() const { return m_menu; }
    // The selected rows (column 0), in selection order.
    QList<int> selectedRowNumbers() const;
    // Takes the people of these numbers out of the table (see KQ_Model_TransferModel::setLeftOut)
    // and selects the first row left.
    void leaveOut(const QStringList& numbers);
    // The record of the one selected row; false without a selected person.
    bool selectedRecord(KQ_Model_EtpContactData& out) const;

signals:
    void sigTransfer();

public slots:
    void slotSearchTextChanged(QString text);
    void slotSearchFinished(QString strKey, int rowCount, int searchType);
    void slotTimeout(QString strKey, int rowCount);
    void slotLinkActivated(QString link);
    void slotScrollBarPosChanged(int pos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showResult(const QString& text);
    // Selects the first row of a person (under the link's place) unless a row is selected.
    void selectFirstPerson();
    void placeResultLabel();

    QString m_keyword;
    KQ_EtpContact_TransferDelegate* m_delegate;
    KQ_Model_TransferModel* m_model;
    KQ_Common_Menu* m_menu;
    QLabel* m_resultLabel;
    KQ_EtpContact_WLoadingLabel* m_loadingLabel;
};
