#pragma once

#include <QListView>
#include <QPointer>

// The message list of a chat window: a list over the chat's message model in which every row is
// shown by the row widget the message-view factory makes for it when the row is inserted. It keeps
// to the newest message and owns its model (the model goes with the list).
class KQ_IM_WImView : public QListView
{
    Q_OBJECT

public:
    // owner: the chat window, handed to the factory for every row widget.
    explicit KQ_IM_WImView(QObject* owner, QWidget* parent = nullptr);
    ~KQ_IM_WImView() override;

    QObject* owner() const { return m_owner; }

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QObject> m_owner;
};
