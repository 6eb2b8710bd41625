#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"

#include <QSharedPointer>
#include <QString>

// A department of the directory tree: its name and id, whether its children were asked for,
// and the folder icon the view shows. The root item keeps the contact service alive.
class KQ_Model_EtpContactStructItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT
public:
    explicit KQ_Model_EtpContactStructItemData(QObject* parent = nullptr);
    ~KQ_Model_EtpContactStructItemData() override;

    virtual void setDepartment(XS_ContactDepartmentData department);
    virtual void setService(QSharedPointer<QObject> service);
    virtual void setName(QString name);
    virtual QString name() const;
    virtual void setDepartmentId(QString id);
    virtual QString departmentId() const;
    virtual void setLoaded(bool loaded);
    virtual bool isLoaded() const;
    virtual QString iconPath() const;
    virtual void setIconPath(QString path);

private:
    XS_ContactDepartmentData m_department;
    bool m_loaded = false;
    QSharedPointer<QObject> m_service;
    QString m_iconPath;
};
