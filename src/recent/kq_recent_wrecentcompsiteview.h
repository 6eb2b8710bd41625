#pragma once

#include "kq_common_wcompsiteview.h"

class KQ_Recent_WTopBar;
class QPushButton;
class QVBoxLayout;

// The recent page: the top bar, a separator line and, once installed, the list view.
class KQ_Recent_WRecentCompsiteView : public KQ_Common_WCompsiteView
{
    Q_OBJECT

public:
    explicit KQ_Recent_WRecentCompsiteView(QWidget* parent = nullptr);
    ~KQ_Recent_WRecentCompsiteView() override;

    // Installs the list view below the separator and hands it the top bar's list commands.
    void setView(QWidget* view) override;

    KQ_Recent_WTopBar* topBar() const { return m_topBar; }

private:
    QVBoxLayout* m_layout;
    KQ_Recent_WTopBar* m_topBar;
    QPushButton* m_btnLine;
};
