#pragma once

#include "kq_model_etpcontactdata.h"
#include "zelq.h"

#include <QList>
#include <QListView>
#include <QString>

class KQ_Model_ImGroupChatMemberModel;

// The member list of a multi-party or fixed group chat: one attendee row widget per member of the
// chat's member model, the call signals carried down to every row, and the answers to the rows'
// questions (chairman, chairman's account, the right to remove). It removes a member and leaves
// the chat for the rows. Its height follows the rows: 24 px each, six at most.
class KQ_IM_AttendeeView : public QListView
{
    Q_OBJECT

public:
    KQ_IM_AttendeeView(bool isFixedGroup, QString chatId, QWidget* parent = nullptr);
    ~KQ_IM_AttendeeView() override;

    // Keeps and owns the model; a previous one is deleted.
    void setModel(QAbstractItemModel* model) override;
    // Drops the chosen entries that are not ticked or are members already; with no member rows
    // the list stays as it is.
    void setMembers(QList<KQ_Model_EtpContactData>& chosen);
    KQ_Model_ImGroupChatMemberModel* memberModel() const;
    // 24 px per row below six rows, else 144 px.
    static int heightForRows(int rows);

signals:
    void sigCalling();
    void sigCallConnect();
    void sigCallTermed();
    void sigIsChairman(bool chairman);
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);

public slots:
    void slotExitMutliIM();
    void slotSetCanDelContact(bool can);
    void slotDelMember(QString account);
    bool slotGetCanDelContact();
    bool slotIsChairMan();
    QString slotGetChairMan();

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    QWidget* chatWindow() const;

    QAbstractItemModel* m_model = nullptr;
    bool canDelContact = false;
    int m_isFixedGroup;
    QString m_chatId;
};
