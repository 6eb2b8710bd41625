#pragma once

#include "kq_common_qsswindow.h"

#include <QString>

class QLabel;
class QPushButton;

// A group notice with "接受" and "拒绝": an invitation to a group or somebody's request to join
// one. It stays until answered; the close button rejects, Enter closes without an answer.
class KQ_Group_WPromptDoubleKey : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    explicit KQ_Group_WPromptDoubleKey(QWidget* parent = nullptr);
    ~KQ_Group_WPromptDoubleKey() override;

    void setGroupName(QString text);
    void setMessage(QString text);
    void setAdditionalInfo(QString text);
    void setGroupId(QString groupId);
    void setAccount(QString account);

    QString groupNameText() const;
    QString messageText() const;

signals:
    void sigAccept(QString groupId, QString account);
    void sigCancel(QString groupId, QString account);

private slots:
    void slotClickOnOk();
    void slotClickOnCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_btnClose;
    QLabel* m_labelPic;
    QLabel* m_labelGroupName;
    QLabel* m_labelMsg;
    QLabel* m_labelAdditionalInfo;
    QPushButton* m_btnLine;
    QPushButton* m_btnAccept;
    QPushButton* m_btnCancel;
    QString m_groupId;
    QString m_account;
};
