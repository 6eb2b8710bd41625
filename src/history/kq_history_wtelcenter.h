#pragma once

#include "kq_common_qsswidget.h"

class KQ_History_WSearchTitle;
class KQ_History_WTelTableView;
class KQ_History_WTurnPage;

// The right side of the call tab: search bar, call table and page bar.
class KQ_History_WTelCenter : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WTelCenter(QWidget* parent = nullptr);
    ~KQ_History_WTelCenter() override;

    KQ_History_WSearchTitle* m_searchWidget = nullptr;
    KQ_History_WTelTableView* m_telView = nullptr;
    KQ_History_WTurnPage* m_pageWidget = nullptr;
};
