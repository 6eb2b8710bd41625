#pragma once

#include <QDrag>

// The drag of a chat tab: shows ":/image/im/drag.png" while the pointer is over no target.
class QMyDrag : public QDrag
{
    Q_OBJECT

public:
    explicit QMyDrag(QObject* source);
    void setIgnoreCursor();
};
