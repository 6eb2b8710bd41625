#pragma once

#include "xs_login.h"

#include <QSharedPointer>

// The local login service. Every operation answers a safe default until its behaviour is built.
class XS_LocalLoginService : public XS_LoginService
{
    Q_OBJECT
public:
    explicit XS_LocalLoginService(QObject* parent = nullptr);
    ~XS_LocalLoginService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalLoginService> active();

    void setCountryCode(const QString& code) override;
    int login(const QString& account, const QString& password, int mode, bool autoLogin, const QString& extra) override;
    int logout() override;
    int loginAgain() override;
    QString getCurrentAccount() override;
    void setUserName(const QString& name) override;
    QStringList getSavedUsers() override;
    QString getSavedUser(const QString& account) override;
    int deleteSavedUser(const QString& account) override;
    int modifyPassword(const QString& oldPwd, const QString& newPwd) override;
};
typedef QSharedPointer<XS_LocalLoginService> XS_LocalLoginServiceSP;
