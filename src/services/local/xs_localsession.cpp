/*
 * Works out the session anew on each call from the backend's readiness and current account, with
 * the login service's state added for online(); nothing is cached here.
 */
#include "xs_localsession.h"

#include "xs_localbackend.h"
#include "xs_localloginservice.h"
#include "xs_login.h"

QString XS_LocalSession::account()
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    return backend->isReady() ? backend->currentAccount() : QString();
}

bool XS_LocalSession::online()
{
    const QSharedPointer<XS_LocalLoginService> login = XS_LocalLoginService::active();
    return login && login->state() == EN_LOGIN_STATE_LOGGED_IN && !account().isEmpty();
}

bool XS_LocalSession::signedIn()
{
    return !account().isEmpty();
}
