#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class KQ_Common_QssWidget;
class QLabel;

// A call of the chat in the history list: the peer, voice or video, when it started and how long
// it lasted (or, never connected, how it ended), with an icon for its direction.
class KQ_History_CallMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_CallMsg(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_CallMsg() override;

private:
    void setupUi();
    void initData();

    XS_ImHistoryData historyData;
    KQ_Common_QssWidget* m_centerWidget = nullptr;
    QLabel* m_IconPngLab = nullptr;
    QLabel* m_usrNameLab = nullptr;
    QLabel* m_callTypeLab = nullptr;
    QLabel* m_timeStartLab = nullptr;
    QLabel* m_timeLengthLab = nullptr;
};
