#pragma once

#include <QWebEngineUrlRequestInterceptor>

class KQ_Web_HeaderSource;

// Puts the client's headers on every request of the web windows' pages (links, scripts and
// redirects included), as the header source decides them per address.
class KQ_Web_RequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit KQ_Web_RequestInterceptor(QObject* parent = nullptr);
    ~KQ_Web_RequestInterceptor() override;

    void setHeaderSource(KQ_Web_HeaderSource* source);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    KQ_Web_HeaderSource* m_source = nullptr;
};
