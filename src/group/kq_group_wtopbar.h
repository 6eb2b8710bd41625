#pragma once

#include "kq_common_qsswidget.h"

#include <QPointer>

class KQ_Group_WAddNewGroupWidget;
class KQ_Group_WSearchGroupWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The groups tab's top bar: "群组", the search button and the new-group button. One creation
// wizard at a time (raised again when open); every search click starts a fresh search dialog.
class KQ_Group_WTopBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    // Owned groups allowed per user.
    static constexpr int OwnedGroupLimit = 10;

    explicit KQ_Group_WTopBar(QWidget* parent = nullptr);
    ~KQ_Group_WTopBar() override;

    // The groups the user owns (groups without a group object are skipped; 0 without the service).
    static int countOwnedGroups();

    KQ_Group_WAddNewGroupWidget* addNewGroupWidget() const;
    KQ_Group_WSearchGroupWidget* searchGroupWidget() const;

public slots:
    void slotBtnSearchGroup();
    void slotBtnAddNewGroup();
    void slotClickViewMenu(int code);
    void slotAddNewGroupClosed(QObject* object);

private:
    QHBoxLayout* m_layout;
    QLabel* m_textLabel;
    QPushButton* m_btnSearchGroup;
    QPushButton* m_btnAddNewGroup;
    QPointer<KQ_Group_WSearchGroupWidget> m_searchGroup;
    // The open wizard, held untyped: its destroyed() comes from ~QWidget, when the object is no
    // longer a wizard, and a typed pointer read then would be cast to a type it no longer has.
    QPointer<QObject> m_addNewGroup;
};
