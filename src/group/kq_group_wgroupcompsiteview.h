#pragma once

#include "kq_common_wcompsiteview.h"

class KQ_Group_WTopBar;
class QPushButton;
class QVBoxLayout;

// The groups tab: the top bar ("群组", search, new group), a line, and the list of groups.
class KQ_Group_WGroupCompsiteView : public KQ_Common_WCompsiteView
{
    Q_OBJECT
public:
    explicit KQ_Group_WGroupCompsiteView(QWidget* parent = nullptr);
    ~KQ_Group_WGroupCompsiteView() override;

    void setView(QWidget* view) override;
    KQ_Group_WTopBar* topBar() const { return m_topBar; }

private:
    QVBoxLayout* m_layout;
    KQ_Group_WTopBar* m_topBar;
    QPushButton* m_btnLine;
};
