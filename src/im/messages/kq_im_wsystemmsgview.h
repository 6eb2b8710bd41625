#pragma once

#include <QListView>

class KQ_Model_ImMessageModel;

// The list of the system-message window: the system chat's messages, an announcement or a
// group-verification row each, under a "查看更多" row that loads older ones. It makes and owns
// its model and its delegate.
class KQ_Im_WSystemMsgView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_Im_WSystemMsgView(QWidget* parent = nullptr);
    ~KQ_Im_WSystemMsgView() override;

    KQ_Model_ImMessageModel* messageModel() const { return m_model; }

public slots:
    void slotGetMoreMsg();

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    KQ_Model_ImMessageModel* m_model;
};
