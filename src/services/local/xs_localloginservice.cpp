#include "xs_localloginservice.h"

#include "xs_control.h"

XS_LocalLoginService::XS_LocalLoginService(QObject* parent)
    : XS_LoginService(parent)
{
}

XS_LocalLoginService::~XS_LocalLoginService() = default;

void XS_LocalLoginService::setCountryCode(const QString& code)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::setCountryCode"), {code});
}

int XS_LocalLoginService::login(const QString& account, const QString& password, int mode, bool autoLogin, const QString& extra)
{
    Q_UNUSED(password)
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::login"), {account, QStringLiteral("<hidden>"), mode, autoLogin, extra});
    return 0;
}

int XS_LocalLoginService::logout()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::logout"), {});
    return 0;
}

int XS_LocalLoginService::loginAgain()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::loginAgain"), {});
    return 0;
}

QString XS_LocalLoginService::getCurrentAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getCurrentAccount"), {});
    return {};
}

void XS_LocalLoginService::setUserName(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::setUserName"), {name});
}

QStringList XS_LocalLoginService::getSavedUsers()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getSavedUsers"), {});
    return {};
}

QString XS_LocalLoginService::getSavedUser(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getSavedUser"), {account});
    return {};
}

int XS_LocalLoginService::deleteSavedUser(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::deleteSavedUser"), {account});
    return 0;
}

int XS_LocalLoginService::modifyPassword(const QString& oldPwd, const QString& newPwd)
{
    Q_UNUSED(oldPwd)
    Q_UNUSED(newPwd)
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::modifyPassword"), {QStringLiteral("<hidden>"), QStringLiteral("<hidden>")});
    return 0;
}
