#pragma once

#include "kq_common_qsswidget.h"
#include "xs_call.h"

#include <QPointer>

class KQ_IM_WQosDetail;
class QStackedWidget;

// The network quality of the window's call as one of three bar pictures (pages 0, 2 and 4),
// following the call's quality reports, and grey bars (UnknownPage) until the first report; a
// left click opens the figures.
class KQ_IM_WNetstatWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    static constexpr int UnknownPage = 5;

    explicit KQ_IM_WNetstatWidget(QWidget* parent = nullptr);
    ~KQ_IM_WNetstatWidget() override;

    // Follows the quality reports of that call; an unknown call leaves the indicator detached.
    void attachCall(ZELQ_ULONG callId);
    // Closes the figures window when there is one (it is kept for the next click).
    void closeDetail();
    int currentPage() const;
    KQ_IM_WQosDetail* detail() const;

public slots:
    void slotStateChange(ZELQ_ULONG dwQos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Puts the figures window beside the indicator, on its screen.
    void placeDetail();

    QStackedWidget* m_stackWidget;
    XS_CallCallSP m_call;
    QPointer<KQ_IM_WQosDetail> m_detail;
    bool attached = false;
};
