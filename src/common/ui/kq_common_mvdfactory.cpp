/*
 * Gives view factories a base whose view, widget and delegate hooks return null until a subclass
 * overrides them. It owns one model, which setModel replaces and the destructor deletes. The
 * static pair stores factories in the shared-object registry and finds them again by name.
 */
#include "kq_common_mvdfactory.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_objectmgr.h"

KQ_Common_MVDFactory::KQ_Common_MVDFactory(QObject* parent)
    : QObject(parent)
{
}

KQ_Common_MVDFactory::~KQ_Common_MVDFactory()
{
    delete m_model.data();
}

QWidget* KQ_Common_MVDFactory::createCompsiteView(QWidget*)
{
    return nullptr;
}

QWidget* KQ_Common_MVDFactory::createItemWidget(const QModelIndex&)
{
    return nullptr;
}

KQ_Common_AbstractItemModel* KQ_Common_MVDFactory::createModel()
{
    // Null until setModel has been given a model.
    return m_model;
}

QWidget* KQ_Common_MVDFactory::createView()
{
    return nullptr;
}

QAbstractItemDelegate* KQ_Common_MVDFactory::createDelegate()
{
    return nullptr;
}

QWidget* KQ_Common_MVDFactory::createExtraView()
{
    return nullptr;
}

void KQ_Common_MVDFactory::setModel(KQ_Common_AbstractItemModel* model)
{
    // Without this check, setting the held model again would delete it and then keep it as the
    // current one.
    if (model == m_model)
        return;
    delete m_model.data();
    m_model = model;
}

bool KQ_Common_MVDFactory::registerObject(const QString& name, QSharedPointer<KQ_Common_MVDFactory> factory)
{
    if (!factory)
        return false;
    return KQ_Common_ObjectMgr::getInstance()->addObject(name, factory.staticCast<QObject>());
}

QSharedPointer<KQ_Common_MVDFactory> KQ_Common_MVDFactory::findObject(const QString& name)
{
    return qSharedPointerObjectCast<KQ_Common_MVDFactory>(KQ_Common_ObjectMgr::getInstance()->getObject(name));
}
