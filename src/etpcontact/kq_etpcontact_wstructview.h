#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>
#include <QTreeView>

class KQ_EtpContact_StructDeleGate;
class KQ_Model_EtpContactStructModel;
class QTimer;

// The department tree of the browse picker. Sub-departments load when first needed (the first
// level and its children at once, deeper ones on expanding); a click on a department searches
// the member table for it, 200 ms later so that a double click is not also taken as a click.
class KQ_EtpContact_WStructView : public QTreeView
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WStructView(QWidget* parent = nullptr);
    ~KQ_EtpContact_WStructView() override;

    KQ_Model_EtpContactStructModel* structModel() const { return m_structModel; }
    QString collapsedIcon() const { return m_collapsedIcon; }
    QString expandedIcon() const { return m_expandedIcon; }

signals:
    void sigSearchEabContacts(QString deptName);
    // With sigSearchEabContacts: the chosen department's id, for the list of its people.
    void sigShowDepartment(QString departmentId);

public slots:
    void slotSearchStructFinished(bool overtime);
    void slotOneSearchStructFinished(QModelIndex index);
    void slotDoubleClicked(QModelIndex index);
    void slotExpanded(QModelIndex index);
    void slotCollapsed(QModelIndex index);
    void mouseClicked();
    // No department is chosen any more (the list shows a search among everybody).
    void slotClearChoice();

protected:
    virtual void initView();
    virtual void initActions();
    virtual void initConnections();
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Asks for the department's sub-departments unless that was done already.
    void loadOnce(const QModelIndex& index);

    KQ_Model_EtpContactStructModel* m_structModel;
    KQ_EtpContact_StructDeleGate* m_delegate;
    QTimer* m_clickTimer;
    // The row the last press was on: a press on a branch mark opens or closes it and chooses
    // nothing, so the row made current by a press is the one a click searches.
    QPersistentModelIndex m_pressed;
    QString m_collapsedIcon;
    QString m_expandedIcon;
};
