#pragma once

#include "kq_common_wcompsiteview.h"

class QLabel;
class QVBoxLayout;
class KQ_Meeting_WTopBar;

// The meetings page: the tool bar, a picture while there is no conference, and the tree. Shown,
// it asks the service to refresh the conferences (every 180 s) and the templates; hidden, it stops.
class KQ_Meeting_WMeetingCompsiteView : public KQ_Common_WCompsiteView
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WMeetingCompsiteView(QWidget* parent = nullptr);
    ~KQ_Meeting_WMeetingCompsiteView() override;

    void setView(QWidget* view) override;
    KQ_Meeting_WTopBar* topBar() const { return m_topBar; }

public slots:
    void slotIsShowPromptImage(bool bShow);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVBoxLayout* m_layout;
    KQ_Meeting_WTopBar* m_topBar;
    QLabel* m_promptImage;
};
