#pragma once

#include "xs_contact.h"

#include <QSharedPointer>

// The local directory (EAB) search task. Every operation answers a safe default until its behaviour is built.
class XS_LocalContactEabSearch : public XS_ContactEabSearch
{
    Q_OBJECT
public:
    explicit XS_LocalContactEabSearch(QObject* parent = nullptr);
    ~XS_LocalContactEabSearch() override;

    void start() override;
    void getResults(QList<XS_ContactEabData>& out) override;
};
typedef QSharedPointer<XS_LocalContactEabSearch> XS_LocalContactEabSearchSP;
