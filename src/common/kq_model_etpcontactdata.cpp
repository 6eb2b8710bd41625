/*
 * Converts between the contact record and the directory entry that wraps it. Both directions go
 * through copyContactParts(), so assignContact() and toContactData() carry the same members.
 */
#include "kq_model_etpcontactdata.h"

namespace {

// The parts both conversions carry; every other member of the target keeps its value.
void copyContactParts(const XS_ContactData& from, XS_ContactData& to)
{
    // A member without a line here is silently left behind in both directions, so a new member of
    // XS_ContactData that has to travel must be added to this list.
    to.recordKind = from.recordKind;
    to.id = from.id;
    to.uri = from.uri;
    to.name = from.name;
    to.secondName = from.secondName;
    to.nickName = from.nickName;
    to.serviceNumber = from.serviceNumber;
    to.number = from.number;
    to.jobNumber = from.jobNumber;
    to.gender = from.gender;
    to.mobileNumber = from.mobileNumber;
    to.companyNumber = from.companyNumber;
    to.homeNumber = from.homeNumber;
    to.otherNumber = from.otherNumber;
    to.faxNumber = from.faxNumber;
    to.email = from.email;
    to.extraText = from.extraText;
    // the address part
    to.address = from.address;
    to.postalCode = from.postalCode;
    // the organisation part
    to.department = from.department;
    to.title = from.title;
}

} // namespace

KQ_Model_EtpContactData::KQ_Model_EtpContactData()
    : eabKind(0)
    , primaryChosen(false)
    , mobileChosen(false)
    , otherChosen(false)
    , companyChosen(false)
    , spareFlag(false)
    , checked(false)
{
}

// Delegating first sets eabKind to 0 and the flags to false, which assignContact() does not touch.
KQ_Model_EtpContactData::KQ_Model_EtpContactData(const XS_ContactData& contact)
    : KQ_Model_EtpContactData()
{
    assignContact(contact);
}

KQ_Model_EtpContactData::KQ_Model_EtpContactData(const KQ_Model_EtpContactData& other) = default;

KQ_Model_EtpContactData& KQ_Model_EtpContactData::operator=(const KQ_Model_EtpContactData& other) = default;

KQ_Model_EtpContactData::~KQ_Model_EtpContactData() = default;

void KQ_Model_EtpContactData::assignContact(const XS_ContactData& contact)
{
    copyContactParts(contact, contactData);
}

XS_ContactData KQ_Model_EtpContactData::toContactData() const
{
    // Starts from a fresh record, so this is not a full copy of contactData: what
    // copyContactParts() leaves out has its default value.
    XS_ContactData out;
    copyContactParts(contactData, out);
    return out;
}
