/*
 * Signs the client in with the language already applied, and on destruction closes the chat
 * windows and the client before m_language, declared first, sets Chinese again.
 */
#include "kq_languageclient.h"

#include "kq_im_imwidgetmgr.h"
#include "xs_control.h"

KqLanguageClient::KqLanguageClient(const QString& language, const std::function<void()>& setUp)
    : m_language(language)
{
    m_client = KqAppClient::signedIn();
    if (!m_client)
        return;
    // Signing in reads the setting anew.
    m_language.nameInSetting();
    XS_LocalControl::instance()->markAllRead();
    if (setUp)
        setUp();
}

KqLanguageClient::~KqLanguageClient()
{
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    m_client.reset();
}
