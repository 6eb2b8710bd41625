#pragma once

#include "kq_common_mvdfactory.h"

#include <QSharedPointer>

class KQ_Model_ImMessageModel;

// The message-view factory, registered as "imViewFactory": it builds every chat window's message
// view (the frame, the list and the chat's message model, nothing cached: each window gets its
// own) and the row widget of each message by its item type. A named singleton.
class KQ_IM_ImViewFctory : public KQ_Common_MVDFactory
{
    Q_OBJECT

public:
    explicit KQ_IM_ImViewFctory(QObject* parent = nullptr);
    ~KQ_IM_ImViewFctory() override;

    static QSharedPointer<KQ_IM_ImViewFctory> getInstance();

    // The frame holding the list over the chat's messages, for the chat window given.
    QWidget* createCompsiteView(QWidget* window) override;
    using KQ_Common_MVDFactory::createItemWidget;
    using KQ_Common_MVDFactory::createModel;
    using KQ_Common_MVDFactory::createView;
    // Without a window there is no chat: no model.
    KQ_Common_AbstractItemModel* createModel() override;

    // The row widget of a message by its item type (the table of row kinds; null for rows
    // without one, and for indexes without item data of a list model); every call is announced
    // on the owner's control state (sigNewMsgArrived). owner: the chat window.
    virtual QWidget* createItemWidget(const QModelIndex& index, int width, QObject* owner);
    // The message model of the window's chat; null for a chat kind other than 0, 1 or 2.
    virtual KQ_Model_ImMessageModel* createModel(QWidget* window);
    virtual QWidget* createView(QWidget* window);
};
