#pragma once

#include <QListView>

class KQ_Model_MeetingMemberModel;

// The participant list of the meeting windows: a list over the conference member model in which
// every row is a live KQ_Meeting_PersonInfoItem. In edit mode the rows ask to remove a member or to
// make one the chair, and the view turns that into model operations. The view owns its model.
class KQ_Meeting_PartListView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_Meeting_PartListView(QWidget* parent = nullptr);
    ~KQ_Meeting_PartListView() override;

    void setEditStatus(bool editable);
    bool editStatus() const { return m_editStatus; }
    // The model must be a KQ_Model_MeetingMemberModel; the view deletes it when it goes.
    void setModel(QAbstractItemModel* model) override;
    KQ_Model_MeetingMemberModel* memberModel() const { return m_memberModel; }

signals:
    void sigEditStatusChange(bool editable);

public slots:
    void slotRemoveMember(QString number);
    void slotChangeAdmin(QString number);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = QList<int>()) override;

private:
    bool m_editStatus = false;
    KQ_Model_MeetingMemberModel* m_memberModel = nullptr;
};
