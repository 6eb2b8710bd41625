#pragma once

#include "immultiparam.h"
#include "imparam.h"
#include "xs_contact.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QDialog;
class KQ_Common_WInputTextDlg;
class QWidget;

// The controller of the personal contacts: it registers the contact tab's view factory as
// "contactViewFactory", opens one detail window per account, sets remark names, accepts presence
// subscription requests, and is the bus through which rows, cards, dialogs and other modules reach
// the contact tree and each other (most signals are relays, raised by name). A named singleton.
class KQ_Contact : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Contact(QObject* parent = nullptr);
    ~KQ_Contact() override;

    static QSharedPointer<KQ_Contact> getInstance();

    // The remark-name dialog: at most 20 characters, the stored name given and selected.
    static KQ_Common_WInputTextDlg* makeRemarkNameDialog(const QString& remarkName);

    // The detail windows opened here and still open, oldest first.
    QList<QWidget*> openDetailWindows() const;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigShowIM(QSharedPointer<IMParam> imParamSP, IMMultiParamSP chatMultiParam);
    void sigAddContact(QList<XS_ContactData> datalist, QString groupName);
    bool sigAddContact(XS_ContactData contactData, QString groupName);
    void sigMoveContact(ZELQ_ULONG contactid, QString oldGroupName, QString newGroupName);
    bool sigDeleteContact(QString groupname, ZELQ_ULONG contactid, QString contactname);
    void sigShowHistory(QString account);
    void sigAddStrContact(QString mobileNumber);
    void sigUpdateContact(XS_ContactData contactDate, QString groupName);
    void sigUpdateGroupInfo(QString groupName);
    void sigCreateContact(XS_ContactData contactData);
    void sigCreateGroup(QString groupName, XS_ContactGroupSP group);
    void sigCreateContact(QString groupName, ZELQ_ULONG contactId, XS_ContactSP contact);
    void sigUpdateContact(QString mobileNumber);
    QDialog* sigEtpContactList();
    void sigMakeCall(QString strNumber);
    void sigMeetingCall(int mediaType, QString subject, QStringList members);
    void sigDataShare(QString serviceNum);
    void sigLoadFinished();

public slots:
    void slotShowContactDetail(QString serviceNum);
    void slotSetNickName(QString seviceNumber);
    void slotPresAddReq(QString serviceNum);

protected slots:
    void slotWDetailClosed(QObject* window);

private:
    // The hover cards, made, laid out, wired and registered.
    void setUpCards();

    QList<QPointer<QWidget>> m_detailWindows;
};
