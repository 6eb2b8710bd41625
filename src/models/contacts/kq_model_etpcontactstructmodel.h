#pragma once

#include "kq_common_treemodel.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QHash>
#include <QString>

class KQ_Model_EtpContactStructItemData;
class QTimer;

// The department tree of the directory picker. It loads lazily: the top level at construction,
// then at once the children of every top-level department; a deeper level when the view expands
// a department for the first time (searchStructure). The tree only grows.
class KQ_Model_EtpContactStructModel : public KQ_Common_TreeModel
{
    Q_OBJECT
public:
    explicit KQ_Model_EtpContactStructModel(QObject* parent = nullptr);
    ~KQ_Model_EtpContactStructModel() override;

    // Asks for the children of the department, guarded by the 10 s timer.
    void searchStructure(QString departmentId);
    // The department of the index (the root's for an invalid index); null when there is none.
    KQ_Model_EtpContactStructItemData* itemOf(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Role 1 only: the department's icon path (the view's folder icon).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Every department may have children until asked.
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

signals:
    // false after an answer or a failed start, true when the guard timer ran out
    void sigSearchStructFinished(bool overtime = false);
    // the department whose answer was just taken (invalid for the root)
    void sigOneSearchStructFinished(QModelIndex index);

public slots:
    void slotSearchStructOvertime();
    void slotOneSearchStructFinished(QModelIndex index);
    void slotSearchStructFinished(bool overtime);
    void slotSearchStructRst(ZELQ_ULONG result, QString departmentId);

private:
    void startSearch(const QString& departmentId);
    QModelIndex indexOfDepartment(const QString& departmentId) const;
    QModelIndex findDepartment(const QModelIndex& parent, const QString& departmentId) const;
    void addDepartment(const QModelIndex& parent, const XS_ContactDepartmentData& department);

    QTimer* m_guardTimer;
    bool m_answered = false;
    XS_ContactStructureSearchSP m_task;
    KQ_Common_TreeNode* m_root;
    QHash<QString, XS_ContactStructureSearchSP> m_pending;
};
