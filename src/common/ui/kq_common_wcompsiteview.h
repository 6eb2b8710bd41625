#pragma once

#include <QPointer>

#include "kq_common_qsswidget.h"

// A page of the main window or the message view of a chat: it holds the module's item view
// (owned as a Qt child) beside the module's bars. Subclasses call setView and lay it out.
class KQ_Common_WCompsiteView : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WCompsiteView(QWidget* parent = nullptr);
    ~KQ_Common_WCompsiteView() override;

    // A null view is ignored; otherwise the previous view is deleted and the new one becomes a child.
    virtual void setView(QWidget* view);
    QWidget* view() const { return m_view; }

public slots:
    // Fits the view to its content's height; nothing in the base.
    virtual void slotResizeViewHeight(int height);

private:
    QPointer<QWidget> m_view;
};
