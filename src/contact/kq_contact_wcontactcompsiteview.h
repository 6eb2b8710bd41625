#pragma once

#include "kq_common_wcompsiteview.h"

class QVBoxLayout;
class KQ_Contact_WTopBar;

// The contact tab's page: the list header above the contact tree.
class KQ_Contact_WContactCompsiteView : public KQ_Common_WCompsiteView
{
    Q_OBJECT

public:
    explicit KQ_Contact_WContactCompsiteView(QWidget* parent = nullptr);
    ~KQ_Contact_WContactCompsiteView() override;

    // Places the tree under the header; the header's menu values reach the tree.
    void setView(QWidget* view) override;
    KQ_Contact_WTopBar* topBar() const { return m_topBar; }

private:
    QVBoxLayout* m_layout;
    KQ_Contact_WTopBar* m_topBar;
};
