#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QWeakPointer>

class KQ_Model_ImMsgCallItemData;
class QLabel;

// The row of a call record (item type 14) in a chat's message list: one centred block telling
// who the call was with, voice or video, when it started and how long it lasted (or how it ended
// when it never connected), with an icon for its direction. Filled once, when built; its record is
// read when the row is first shown.
class KQ_IM_CallMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_CallMsg(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_IM_CallMsg() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    QLabel* m_IconPngLab = nullptr;
    QLabel* m_usrNameLab = nullptr;
    QLabel* m_callTypeLab = nullptr;
    QLabel* m_timeStartLab = nullptr;
    QLabel* m_timeLengthLab = nullptr;
    XS_ImCallInfo m_callInfo;
    // The record until the row was first shown and read it.
    QWeakPointer<KQ_Model_ImMsgCallItemData> m_item;
};
