#pragma once

#include "kq_common_menu.h"

#include <QSharedPointer>
#include <QStringList>

class KQ_IM_CustomAction;
class KQ_Model_UISetting;

// The fast replies as a menu: the presets, the user's own replies in the order they were added,
// and the entry that adds one. A chosen entry is the menu's triggered(QAction*), its text the reply.
class KQ_IM_FastreplyMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_IM_FastreplyMenu(QWidget* parent = nullptr);
    ~KQ_IM_FastreplyMenu() override;

    QStringList customReplies() const { return m_customReplies; }
    KQ_IM_CustomAction* addEntry() const { return m_addAction; }
    // The settings model that keeps the user's replies when it exists (it is not created here).
    static QSharedPointer<KQ_Model_UISetting> existingSetting();

public slots:
    void slotDeleteAction(QString text);
    void slotAddAction(QString text);

private:
    void saveCustomReplies();

    KQ_IM_CustomAction* m_addAction = nullptr;
    QStringList m_defaultReplies;
    QStringList m_customReplies;
};
