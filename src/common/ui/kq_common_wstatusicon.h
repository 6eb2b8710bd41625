#pragma once

#include <QVariant>

#include "kq_common_qsswidget.h"

// The presence dot of the personal header: its look comes from its sheet, selected by the
// dynamic property "STATUS" (unset until the first setStatus).
class KQ_Common_WStatusIcon : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WStatusIcon(QWidget* parent = nullptr);
    ~KQ_Common_WStatusIcon() override;

    // The icon's own codes: 0 online, 1 busy, 2 away, 3 offline, 4 calling, 6 nodisturb,
    // 7 repast; 5 and any other show "default".
    void setStatus(int code);

private:
    QVariant m_defaultStatus;
};
