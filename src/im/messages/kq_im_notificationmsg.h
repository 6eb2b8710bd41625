#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QDateTime>

class KQ_Common_ElidedLabel;
class QHBoxLayout;
class QLabel;

// The row that says members joined or left a multi-party chat (item type 17) in its message list:
// one centred block with the title, the time and the names of the members. Filled once, when
// built.
class KQ_IM_NotificationMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_NotificationMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_NotificationMsg() override;

    // The local "yyyy-MM-dd hh:mm" of a stored time (ending in "Z" or "T"); now's when it cannot
    // be read.
    static QString timeText(const QString& sendTime, const QDateTime& now = QDateTime::currentDateTime());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    // The time beside the title where both fit on its line, else beside the names.
    void placeTime(int rowWidth);

    XS_ImNotificationInfo m_notificationInfo;
    // Title and names end in "…" where the row is too narrow; the time stays whole.
    KQ_Common_ElidedLabel* m_titleLab = nullptr;
    QLabel* m_timeLab = nullptr;
    KQ_Common_ElidedLabel* m_nameLab = nullptr;
    QWidget* m_contenWidget = nullptr;
    QHBoxLayout* m_titleLine = nullptr;
    QHBoxLayout* m_nameLine = nullptr;
};
