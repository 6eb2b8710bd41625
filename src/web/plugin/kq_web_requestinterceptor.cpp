/*
 * Looks up the headers by each request's own address and sets them on the request before it goes
 * out; while no source is set, requests pass unchanged. The source is not deleted here.
 */
#include "kq_web_requestinterceptor.h"

#include "kq_web_headersource.h"

KQ_Web_RequestInterceptor::KQ_Web_RequestInterceptor(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

KQ_Web_RequestInterceptor::~KQ_Web_RequestInterceptor() = default;

void KQ_Web_RequestInterceptor::setHeaderSource(KQ_Web_HeaderSource* source)
{
    m_source = source;
}

void KQ_Web_RequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!m_source)
        return;
    for (const auto& header : m_source->requestHeaders(info.requestUrl()))
        info.setHttpHeader(header.first, header.second);
}
