#pragma once

#include "kq_common_mvdfactory.h"
#include "xs_contact.h"

#include <QSharedPointer>

class KQ_Contact_WContactView;
class KQ_Model_ContactModel;

// Builds the contact tab once: the page with its header, the contact tree and the personal
// contact model, wired together, and starts loading the list. It also makes the row widget of
// every group and contact row. A named singleton, registered by the contact controller as
// "contactViewFactory".
class KQ_Contact_ContactViewFactory : public KQ_Common_MVDFactory
{
    Q_OBJECT

public:
    explicit KQ_Contact_ContactViewFactory(QObject* parent = nullptr);
    ~KQ_Contact_ContactViewFactory() override;

    static QSharedPointer<KQ_Contact_ContactViewFactory> getInstance();

    QWidget* createCompsiteView(QWidget* parent) override;
    KQ_Common_AbstractItemModel* createModel() override;
    QWidget* createView() override;
    using KQ_Common_MVDFactory::createItemWidget;
    // A group row (type 2) starts with the count as its total; a contact row (type 3) is made
    // for the index; other rows get no widget.
    virtual QWidget* createItemWidget(const QModelIndex& index, int count);

    // The tree's changes reach the model's rows, and the model's reports (friend requests,
    // results of additions, network failures) reach the tree.
    static void connectTreeAndModel(KQ_Contact_WContactView* tree, KQ_Model_ContactModel* contacts);

signals:
    void sigContactWTopBarMenu(int value);
    bool sigAddContact(XS_ContactData contactData, QString groupName);
    void sigMoveContact(ZELQ_ULONG contactid, QString oldGroupName, QString newGroupName);
    bool sigDeleteContact(QString groupname, ZELQ_ULONG contactid, QString contactname);
    void sigUpdateContact(XS_ContactData contactDate, QString groupName);
    void sigUpdateGroupInfo(QString groupName);
};
