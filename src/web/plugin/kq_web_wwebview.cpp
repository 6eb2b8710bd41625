/*
 * Hands the engine this view for every window type, so no second window opens.
 */
#include "kq_web_wwebview.h"

KQ_Web_WWebView::KQ_Web_WWebView(QWidget* parent)
    : QWebEngineView(parent)
{
}

KQ_Web_WWebView::~KQ_Web_WWebView() = default;

QWebEngineView* KQ_Web_WWebView::createWindow(QWebEnginePage::WebWindowType)
{
    return this;
}
