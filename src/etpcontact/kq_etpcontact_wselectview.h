#pragma once

#include "imparam.h"
#include "kq_common_wtableview.h"
#include "xs_contact.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QString>

class KQ_Common_Action;
class KQ_Common_Menu;
class KQ_EtpContact_SelectDeleGate;
class KQ_EtpContact_WCheckItemWidget;
class KQ_Model_EtpContactSelectModel;
class KQ_EtpContact_WLoadingLabel;

// The member table of the directory picker. Browse layout (mode 0x1): directory pages for the
// keyword or the clicked department, loaded while scrolling; a double click opens a chat, a press
// on the avatar shows the card, the context menu offers the entry menu. Select layout (mode
// 0x2): the personal contacts, the local matches of a keyword (with a row for a typed number)
// and, through the continue link, the directory; chosen people leave by sigDoubleClicked.
class KQ_EtpContact_WSelectView : public KQ_Common_WTableView
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WSelectView(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WSelectView() override;

    void initView() override;
    void initActions() override;
    void initConnections() override;

    KQ_Model_EtpContactSelectModel* selectModel() const { return m_model; }
    KQ_EtpContact_WCheckItemWidget* resultLabel() const { return m_resultLabel; }
    KQ_EtpContact_WLoadingLabel* loadingLabel() const { return m_loadingLabel; }
    QString keyword() const { return m_keyword; }
    // Lets the rows go and forgets what was searched (the dialog is done with them).
    void releaseRows();
    bool isRequestRunning() const { return m_requestRunning; }

signals:
    void sigDoubleClicked(int column, XS_ContactEabData contactEabData);
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotSearchContentChanged(QString text);
    // The people of the department of that id (browse layout), paged as a keyword's matches.
    void slotShowDepartment(QString departmentId);
    void slotAddContact();
    void slotShowStruct(bool bResult);
    void slotDoubleClicked(QModelIndex index);
    void slotShowIM();
    void slotLookPersonInfo();
    void slotSearchFinished(int rowCount, int state, bool overtime);
    void slotLinkActivated(QString link);
    void slotIsBottom(int value);
    void slotCusorRow(int row);
    void slotAllSearchFinished();
    void slotPresMyInfoChanged();
    void slotPresInfoChanged(QString account);
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isOnAvatar(int x) const;
    bool hasSelection() const;
    QList<int> selectedRowNumbers() const;
    void rememberSelection();
    void restoreSelection();
    // The band under the last row, with the link or the no-result text.
    void showResultLabel(bool link);
    // The band's width: its layout's (the table beside the departments or alone), at most the table's.
    int resultLabelWidth() const;
    // Selection mode: the row made ready to be chosen (an account as its account), or why the
    // picker's road cannot take it: a chat or chat group needs an account, a conference a
    // number; empty when it can be chosen.
    QString refusalFor(XS_ContactEabData& entry) const;
    // Hands the rows to the chosen list; one message says why the others were not taken.
    void chooseRows(const QModelIndexList& rows);

    int m_mode;
    KQ_EtpContact_WLoadingLabel* m_loadingLabel;
    QString m_keyword;
    bool m_requestRunning;
    KQ_Model_EtpContactSelectModel* m_model;
    KQ_EtpContact_SelectDeleGate* m_delegate;
    KQ_Common_Menu* m_selectMenu;
    KQ_Common_Action* m_addAction;
    XS_ContactEabData m_currentEntry;
    KQ_EtpContact_WCheckItemWidget* m_resultLabel;
    int m_resultLabelWidth;
};
