#pragma once

#include "kq_common_qssdialog.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class KQ_Common_WTitleBar;

// The first step of an export: the groups to write, each with a tick box.
class KQ_Contact_WLoadOut : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WLoadOut(QStringList groups, QWidget* parent = nullptr);
    ~KQ_Contact_WLoadOut() override;

signals:
    // The ticked groups in list order, after the dialog closed.
    void sigLoadOutContact(QStringList groups);

private slots:
    void slotCertainBtnClicked();

private:
    void initUi();

    QStringList m_groupList;
    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QWidget* m_topWidget = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_lineLab = nullptr;
    QLabel* m_bottomLineLab = nullptr;
    QListWidget* m_loadoutList = nullptr;
    QPushButton* m_certainBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};
