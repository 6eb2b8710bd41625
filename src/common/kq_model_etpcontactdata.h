#pragma once

#include "xs_contact.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One person taken from the enterprise directory, as the client's directory screens keep it:
// the contact record plus which of the person's numbers was chosen, the directory's int for the
// entry (the presence status the directory reported) and six flags. A plain value, copied
// freely; the directory models keep one per row and the picker hands them on in lists.
class KQ_Model_EtpContactData
{
public:
    KQ_Model_EtpContactData();
    // As the default record, then assignContact(contact).
    explicit KQ_Model_EtpContactData(const XS_ContactData& contact);
    KQ_Model_EtpContactData(const KQ_Model_EtpContactData& other);
    KQ_Model_EtpContactData& operator=(const KQ_Model_EtpContactData& other);
    ~KQ_Model_EtpContactData();

    // Copies the contact part of the record only: the leading int and the id, the fifteen texts
    // from uri to extraText, the postal address and the organisation. The chosen number, the
    // kind, the flags and the target's other contact members (extra numbers, photo) stay.
    void assignContact(const XS_ContactData& contact);
    // A default contact record that receives the same parts from this record.
    XS_ContactData toContactData() const;

    XS_ContactData contactData;
    QString chosenNumber;
    int eabKind;
    bool primaryChosen;   // XS_ContactData::number is the chosen number
    bool mobileChosen;    // the mobile number; also a temporary contact entered by number
    bool otherChosen;
    bool companyChosen;   // the fixed number
    bool spareFlag;       // set by nobody, carried along
    bool checked;         // ticked in the directory result list
};
Q_DECLARE_METATYPE(KQ_Model_EtpContactData)
Q_DECLARE_METATYPE(QList<KQ_Model_EtpContactData>)
