#pragma once

#include "kq_appclient.h"
#include "kq_clientlanguage.h"

#include <functional>
#include <memory>

// The client signed in in a language: its translations and sheet in place before the first
// window is made, as start-up does, and every message read. setUp runs once it is signed in.
class KqLanguageClient
{
public:
    explicit KqLanguageClient(const QString& language, const std::function<void()>& setUp = {});
    ~KqLanguageClient();
    KqLanguageClient(const KqLanguageClient&) = delete;
    KqLanguageClient& operator=(const KqLanguageClient&) = delete;

    bool ready() const { return m_client && m_language.loaded(); }

private:
    KqClientLanguage m_language;
    std::unique_ptr<KqAppClient> m_client;
};
