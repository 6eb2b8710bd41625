#pragma once

#include "kq_common_qsswidget.h"

#include <QStringList>
#include <QVector>

class QScrollArea;
class QVBoxLayout;
class KQ_Login_WUserListItem;

// The drop-down list of remembered accounts under the login window's account field: a child of
// the window that deletes itself when closed. More than four rows scroll.
class KQ_Login_WUserList : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Login_WUserList(QWidget* parent = nullptr);
    ~KQ_Login_WUserList() override;

    // Stores the accounts and builds one row per account, shown up to its first comma.
    void setAccounts(QStringList accounts);
    // The first row takes the focus and is previewed.
    void focusFirstRow();
    // Drops the row whose delete button was pressed last and fits the list to the rest.
    void removeDeletedRow();

    // The rows in display order.
    QVector<KQ_Login_WUserListItem*> rows() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigSelectUser(QString account, int mode);
    void sigDelectUser(QString account);
    void sigCloseUserList();
    void sigKeyUp();

public slots:
    void slotSelectUser(QString account, int mode);
    void slotDelUser(QString account, int index);
    void slotKeyDown(int index);
    void slotKeyUp(int index);

private:
    void fitToRows();

    QVBoxLayout* m_outerLayout;
    QVBoxLayout* m_rowsLayout;
    QStringList m_accounts;
    QVector<KQ_Login_WUserListItem*> m_rows;
    QScrollArea* m_scrollArea;
    QWidget* m_scrollContent;
    int m_currentRow = 0;
    int m_rowBeingDeleted = -1;
};
