#pragma once

#include "kq_common_menu.h"

#include <QObject>

class KQ_Common_Action;

// The message list's context menu: Copy (0) and Select all (1). Copy is enabled while something
// is selected.
class KQ_IM_MenuImView : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_IM_MenuImView(QWidget* parent);
    ~KQ_IM_MenuImView() override;

    void setCopyEnabled(bool enabled);
    KQ_Common_Action* copyAction() const { return m_copyAction; }
    KQ_Common_Action* selectAllAction() const { return m_selectAllAction; }

signals:
    void sigImViewRightMenuAction(int value);

public slots:
    void slotMenuAction();

private:
    KQ_Common_Action* m_copyAction;
    KQ_Common_Action* m_selectAllAction;
};
