#pragma once

#include <QWebEngineView>

// The view of a web window: a page that asks for a new window is shown in this same view.
class KQ_Web_WWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit KQ_Web_WWebView(QWidget* parent = nullptr);
    ~KQ_Web_WWebView() override;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};
