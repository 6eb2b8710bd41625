#pragma once

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// One remembered account in the login window's drop-down list: picture, account, delete button.
class KQ_Login_WUserListItem : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    KQ_Login_WUserListItem();
    ~KQ_Login_WUserListItem() override;

    // The picture from its path; the account as text and tool tip.
    void setUser(QString picturePath, QString account);
    void setIndex(int index);
    int index() const;
    // The account the row shows.
    QString text() const;

signals:
    void sigSelectUser(QString account, int mode);
    void sigDelUser(QString account, int index);
    void sigKeyDown(int index);
    void sigKeyUp(int index);

public slots:
    void delBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QHBoxLayout* m_layout;
    QLabel* m_labelIcon;
    QLabel* m_labelUserName;
    QPushButton* m_btnDelete;
    int m_index = 0;
};
