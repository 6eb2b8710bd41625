#pragma once

#include "xs_control.h"

#include <QSharedPointer>

// What one factory holds: its service object, made by initial(), dropped by destroy(). getService()
// gives null before initial(), after destroy() and while the control's null switch is on.
// Factories do not depend on each other or on the base service: any initial() order works, and the
// services reach the world when they need it.
template <class Service, class Local>
class XS_LocalFactorySlot
{
public:
    explicit XS_LocalFactorySlot(XS_LocalControl::Service which)
        : m_which(which)
    {
    }

    // 0 = ready; the control's fail switch answers its code once (the service is then left as it was).
    int initial(const char* op)
    {
        XS_LocalControl* control = XS_LocalControl::instance();
        control->record(QLatin1String(op));
        if (const int fail = control->takeInitialFail(m_which))
            return fail;
        if (!m_service)
            m_service = QSharedPointer<Local>::create();
        return 0;
    }

    QSharedPointer<Service> get() const
    {
        if (!m_service || XS_LocalControl::instance()->isServiceNull(m_which))
            return {};
        return m_service;
    }

    // Holders of the old service keep it alive; the factory hands out no service until initial().
    void destroy(const char* op)
    {
        XS_LocalControl::instance()->record(QLatin1String(op));
        m_service.reset();
    }

    // The concrete service whatever the null switch says; null when none.
    QSharedPointer<Local> local() const { return m_service; }
    // Makes the service without initial() (the group service).
    QSharedPointer<Local> ensure()
    {
        if (!m_service)
            m_service = QSharedPointer<Local>::create();
        return m_service;
    }

private:
    XS_LocalControl::Service m_which;
    QSharedPointer<Local> m_service;
};
