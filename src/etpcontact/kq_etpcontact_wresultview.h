#pragma once

#include "imparam.h"
#include "kq_common_wtableview.h"
#include "xs_contact.h"

#include <QModelIndex>
#include <QPoint>
#include <QSharedPointer>

class KQ_Common_Action;
class KQ_Common_Menu;
class KQ_EtpContact_ResultDelegate;
class KQ_Model_EtpContactResultModel;

// The chosen-contacts table of the select picker: the people picked from the member table and
// the numbers typed as temporary contacts. A release on a row's delete mark, "删除" in the
// context menu or the picker's remove button take rows out.
class KQ_EtpContact_WResultView : public KQ_Common_WTableView
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WResultView(QWidget* parent = nullptr);
    ~KQ_EtpContact_WResultView() override;

    void initView() override;
    void initActions() override;
    void initConnections() override;

    KQ_Model_EtpContactResultModel* resultModel() const { return m_model; }
    // The x range (view coordinates, inclusive) where a release removes the row.
    int deleteAreaLeft() const;
    int deleteAreaRight() const;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotRecvSelectDoubleClicked(int column, XS_ContactEabData contactData);
    void slotAddTmpContact(XS_ContactEabData contactData);
    void slotDeleteTriggered();
    void slotResetPos(QPoint pos);
    void slotDeleteItem(int row);
    void slotClicked(QModelIndex index);
    // Toggles the row's flag of the column and keeps the row selected.
    void slotToggleFlag(int row, int column);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KQ_Model_EtpContactResultModel* m_model;
    KQ_EtpContact_ResultDelegate* m_delegate;
    KQ_Common_Menu* m_menu;
    KQ_Common_Action* m_deleteAction;
};
