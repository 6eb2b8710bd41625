/*
 * Plain storage behind one row of the department tree. The tree model fills an item when a search
 * answer arrives and reads the name and icon path back in its data(). No setter emits a signal, so
 * whoever changes a shown value has to announce it to the views.
 */
#include "kq_model_etpcontactstructitemdata.h"

KQ_Model_EtpContactStructItemData::KQ_Model_EtpContactStructItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_ETP_DEPARTMENT;
}

KQ_Model_EtpContactStructItemData::~KQ_Model_EtpContactStructItemData() = default;

void KQ_Model_EtpContactStructItemData::setDepartment(XS_ContactDepartmentData department)
{
    // Name and id are copied one by one; anything else the passed structure holds is not kept.
    m_department.name = department.name;
    m_department.id = department.id;
}

void KQ_Model_EtpContactStructItemData::setService(QSharedPointer<QObject> service)
{
    // Held as a plain QObject because the item never calls it; only the reference counts.
    m_service = service;
}

void KQ_Model_EtpContactStructItemData::setName(QString name)
{
    m_department.name = name;
}

QString KQ_Model_EtpContactStructItemData::name() const
{
    return m_department.name;
}

void KQ_Model_EtpContactStructItemData::setDepartmentId(QString id)
{
    m_department.id = id;
}

QString KQ_Model_EtpContactStructItemData::departmentId() const
{
    return m_department.id;
}

void KQ_Model_EtpContactStructItemData::setLoaded(bool loaded)
{
    m_loaded = loaded;
}

bool KQ_Model_EtpContactStructItemData::isLoaded() const
{
    return m_loaded;
}

QString KQ_Model_EtpContactStructItemData::iconPath() const
{
    return m_iconPath;
}

void KQ_Model_EtpContactStructItemData::setIconPath(QString path)
{
    m_iconPath = path;
}
