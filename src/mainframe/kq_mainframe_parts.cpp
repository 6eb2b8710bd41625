/*
 * Creates the concrete widget classes and returns them as plain QWidget pointers, so callers need
 * none of their headers. A widget made with a parent is deleted by it; the dial pad gets none, so
 * its caller must delete it.
 */
#include "kq_mainframe_parts.h"

#include "kq_mainframe_wdialwidget.h"
#include "kq_mainframe_wfeedback.h"
#include "kq_mainframe_wpersoninfo.h"
#include "kq_mainframe_wsearchbar.h"
#include "kq_mainframe_wsearchwidget.h"

#include <QWidget>

namespace KQ_MainFrame_Parts {

QWidget* createPersonInfo(QWidget* parent)
{
    return new KQ_MainFrame_WPersonInfo(parent);
}

QWidget* createSearchBar(QWidget* parent)
{
    return new KQ_MainFrame_WSearchBar(parent);
}

QWidget* createSearchWidget(QWidget* parent)
{
    return new KQ_MainFrame_WSearchWidget(parent);
}

QWidget* createDialWidget()
{
    return new KQ_Mainframe_WDialWidget(nullptr);
}

void showFeedback()
{
    KQ_Mainframe_WFeedback::getInstance()->show();
}

} // namespace KQ_MainFrame_Parts
