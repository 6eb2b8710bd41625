#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include "kq_common_abstractitemmodel.h"

class QAbstractItemDelegate;

// Base of the view factories. A module's factory builds its page (a composite view holding the
// item view and its bars), the item view and the model, keeps the model, and makes one row widget
// per row by the row's item type. Factories are registered by name in the shared-object registry.
class KQ_Common_MVDFactory : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Common_MVDFactory(QObject* parent = nullptr);
    ~KQ_Common_MVDFactory() override;

    // The page; null in the base.
    virtual QWidget* createCompsiteView(QWidget* parent);
    // The row widget of an index; null in the base.
    virtual QWidget* createItemWidget(const QModelIndex& index);
    // The model the factory holds (the base creates nothing).
    virtual KQ_Common_AbstractItemModel* createModel();
    virtual QWidget* createView();
    virtual QAbstractItemDelegate* createDelegate();
    virtual QWidget* createExtraView();

    // Keeps the model and deletes the one held so far.
    void setModel(KQ_Common_AbstractItemModel* model);
    KQ_Common_AbstractItemModel* model() const { return m_model; }
    // The page built by createCompsiteView; null until then (or after its parent deleted it).
    QWidget* compsiteView() const { return m_compsiteView; }

    // Adds the factory to the shared-object registry under the name (the same shared count);
    // false for a null factory, an empty name or a name already taken.
    static bool registerObject(const QString& name, QSharedPointer<KQ_Common_MVDFactory> factory);
    // The factory registered under the name; null when there is none or the object is no factory.
    static QSharedPointer<KQ_Common_MVDFactory> findObject(const QString& name);

protected:
    // Remembered by the page factories once their page is complete; owned by its Qt parent.
    QPointer<QWidget> m_compsiteView;

private:
    // Owned; a guarded pointer so that a model deleted by someone else is not deleted again.
    QPointer<KQ_Common_AbstractItemModel> m_model;
};
