#pragma once

#include "imparam.h"
#include "xs_contact.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The recent tab's controller: it registers the tab's view factory under "recentViewFactory" and
// carries the signals through which the tab's rows and top bar reach the chat, contact and
// history controllers. The composition root connects those signals; the tab knows no other module.
class KQ_Recent : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Recent(QObject* parent = nullptr);
    ~KQ_Recent() override;

    // The controller registered as "KQ_Recent", created and registered on first use.
    static QSharedPointer<KQ_Recent> getInstance();

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigMakeCall(QString number);
    void sigShowSystemMsg();
    void sigSetNickName(QString account);
    void sigShowHistory(QString id);
    void sigAddStrContact(QString number);
    void sigAddContact(XS_ContactData data, QString groupName);
    void sigAddStrContact(XS_ContactData data);
    void sigUpdateContact(QString id);
};
