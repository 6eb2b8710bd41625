#pragma once

#include "immultiparam.h"
#include "imparam.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class KQ_EtpContact_WEtpContact;
class QDialog;

// The one object through which the client reaches the enterprise directory. It hands out the
// directory picker in the mode a caller needs (one shared browse picker, new select pickers) and
// the call-transfer dialog, keeps every dialog it made until that dialog is gone, and carries
// the directory's requests (chat, card, add as contact, conference, data sharing) to the other
// modules as its own signals, which the composition root connects. Registered as "KQ_EtpContact".
class KQ_EtpContact : public QObject
{
    Q_OBJECT
public:
    explicit KQ_EtpContact(QObject* parent = nullptr);
    // Deletes the dialogs still open, first to last.
    ~KQ_EtpContact() override;

    static QSharedPointer<KQ_EtpContact> getInstance();

    // The dialogs made here and not yet gone, in creation order.
    QList<QObject*> openDialogs() const { return m_dialogs; }

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigShowIM(QSharedPointer<IMParam> imParam, IMMultiParamSP chatMultiParam);
    void sigShowContactDetail(XS_ContactData contactData);
    void sigAddContact(XS_ContactData contactData, QString groupName);
    void sigAddContact(QList<XS_ContactData> datalist, QString groupName);
    void sigMutiToConference(int meetingMediaType, QString strSubject, QStringList strNumberList);
    void sigDataShare(QString serviceNum);

public slots:
    // true: the browse picker; false: a new meeting picker (mode 10).
    QDialog* slotEtpContact(ZELQ_BOOL isOnlySearch);
    QDialog* slotEtpContact();
    // The shared browse picker, made on first use.
    QDialog* slotEtpContactList();
    QDialog* slotSelectEtpContact();
    QDialog* slotGroupEtpContact();
    QDialog* slotTransferEtpContact(int transferType);
    void slotDestroyed(QObject* obj);
    void slotFreeEtpDialog(QObject* obj);

private:
    QDialog* newPicker(int mode);
    void track(QDialog* dialog, bool picker);

    QPointer<KQ_EtpContact_WEtpContact> m_browseDialog;
    QList<QObject*> m_dialogs;
};
