/*
 * Builds JSON worlds, starts the local services on them and puts a contact tree on screen for
 * tests. A test composes people, groups and presence with world, hands the bytes to start, then
 * calls load, and wire when changes must pass between tree and model. The lookups find a model row
 * by name and give its index to the view, so they need a loaded Tree. KqUiDriver works beside this
 * as an application-wide event filter that answers modal dialogs and menus from inside their own
 * event loops.
 */
#include "kq_contacttabworld.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_localsession.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace KqContactTab {

QString account(int n)
{
    // The number is padded to at least four digits, so 1 gives +375291000001; an n above 9999
    // makes the account longer.
    return QStringLiteral("+37529100%1").arg(n, 4, 10, QLatin1Char('0'));
}

QJsonObject person(const QString& account, const QString& name, const QJsonObject& extra)
{
    QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}, {"mobileNumber", account}};
    // insert replaces a key that is already there, so extra can override a default, such as a
    // mobileNumber that differs from the account.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

QJsonObject member(const QString& acc)
{
    return QJsonObject{{"account", acc}};
}

QJsonObject group(const QString& name, const QJsonArray& members)
{
    return QJsonObject{{"name", name}, {"members", members}};
}

QJsonObject presence(const QString& acc, int status, const QString& signature, int markState)
{
    return QJsonObject{{"account", acc}, {"status", status}, {"signature", signature}, {"markState", markState}};
}

QByteArray world(const QJsonArray& people, const QJsonArray& groups, const QJsonArray& presenceRecords)
{
    QJsonArray everyone{person(Me, "Me")};
    for (const QJsonValue& p : people)
        everyone.append(p);
    QJsonObject root = KqLocalSession::worldFrame(everyone, QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}});
    root.insert("presence", presenceRecords);
    if (!groups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", groups}}});
    return QJsonDocument(root).toJson();
}

void sendEnter(QWidget* widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

bool start(const QByteArray& worldJson, bool allServices)
{
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(
        worldJson, allServices ? KqLocalSession::Services::All : KqLocalSession::Services::Base);
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    drain();
    // Taken after the drain and dropped, so that a test's own takeLog starts behind the entries of
    // the sign-in.
    XS_LocalControl::instance()->takeLog();
    return true;
}

void drain()
{
    KqLocalSession::drain();
}

Tree::~Tree()
{
    // The view is a child of the window and goes with it, before the model it shows is deleted.
    // The QPointer is null if the window was destroyed earlier, and deleting null does nothing.
    delete window.data();
    delete model;
}

bool load(Tree& tree, int contacts, int width, int height)
{
    tree.window = new QWidget;
    auto* layout = new QVBoxLayout(tree.window);
    layout->setContentsMargins(0, 0, 0, 0);
    tree.view = new KQ_Contact_WContactView(tree.window);
    layout->addWidget(tree.view);
    tree.window->resize(width, height);
    tree.model = new KQ_Model_ContactModel;
    tree.view->setModel(tree.model);
    tree.window->show();
    // The spy exists before loading begins. Its wait counts only signals that arrive during the
    // wait, so sigLoadFinished has to come from the event loop and not from within
    // slotInitializeMode.
    QSignalSpy loaded(tree.model, &KQ_Model_ContactModel::sigLoadFinished);
    tree.model->slotInitializeMode();
    if (!loaded.wait(5000))
        return false;
    // Polled until each group row has its widget and the contact widgets, counted over all groups,
    // equal contacts. A person listed in two groups therefore counts twice.
    const auto shown = [&] {
        int rows = 0;
        for (int g = 0; g < tree.model->rowCount(); ++g) {
            const QModelIndex group = tree.model->index(g, 0);
            if (!tree.view->groupWidget(group))
                return false;
            for (int c = 0; c < tree.model->rowCount(group); ++c)
                rows += tree.view->contactWidget(tree.model->index(c, 0, group)) ? 1 : 0;
        }
        return rows == contacts;
    };
    // The limit grows with the list: 3 contacts allow 10030 ms, 400 allow 14000 ms.
    return QTest::qWaitFor(shown, 10000 + contacts * 10);
}

void wire(Tree& tree)
{
    KQ_Contact_ContactViewFactory::connectTreeAndModel(tree.view, tree.model);
}

QModelIndex groupIndex(KQ_Model_ContactModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model->itemData(index));
        if (item && item->name() == name)
            return index;
    }
    return QModelIndex();
}

// Searches group by group and returns the first match, so a name held by two groups gives the row
// in the upper one; an unknown name gives an invalid index.
QModelIndex contactIndex(KQ_Model_ContactModel* model, const QString& name)
{
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int c = 0; c < model->rowCount(group); ++c) {
            const QModelIndex index = model->index(c, 0, group);
            const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model->itemData(index));
            XS_ContactData data;
            if (item)
                item->contactData(data);
            if (data.name == name)
                return index;
        }
    }
    return QModelIndex();
}

KQ_Contact_GroupItemWidget* groupRow(Tree& tree, const QString& name)
{
    return tree.view->groupWidget(groupIndex(tree.model, name));
}

KQ_Contact_ContactItemWidget* contactRow(Tree& tree, const QString& name)
{
    return tree.view->contactWidget(contactIndex(tree.model, name));
}

QStringList groupLabels(Tree& tree)
{
    QStringList labels;
    for (int row = 0; row < tree.model->rowCount(); ++row) {
        // A group without a widget is left out, so a label's position equals its model row only
        // when all groups have widgets, as they do after load.
        if (const KQ_Contact_GroupItemWidget* widget = tree.view->groupWidget(tree.model->index(row, 0)))
            labels.append(widget->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text());
    }
    return labels;
}

QStringList visibleValues(QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            out << action->property("actionValue").toString();
    return out;
}

} // namespace KqContactTab

KqUiDriver::KqUiDriver(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

KqUiDriver::~KqUiDriver()
{
    qApp->removeEventFilter(this);
}

bool KqUiDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    // Handled once the menu or dialog runs its own event loop.
    if (qobject_cast<QMenu*>(widget) || (qobject_cast<QDialog*>(widget) && widget->isModal())) {
        // The window may be gone before the timer fires, hence the QPointer; with this as the
        // context, the call is dropped if the driver is destroyed first.
        const QPointer<QWidget> shown(widget);
        QTimer::singleShot(0, this, [this, shown] {
            if (shown && shown->isVisible())
                handle(shown);
        });
    }
    return false;
}

QStringList KqUiDriver::entries(QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (auto* common = qobject_cast<KQ_Common_Action*>(action))
            out.append(common->fullText());
        else
            out.append(action->text());
    }
    return out;
}

bool KqUiDriver::trigger(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        auto* common = qobject_cast<KQ_Common_Action*>(action);
        const QString full = common ? common->fullText() : action->text();
        if (action->isVisible() && full == text) {
            // The menu closes before the action runs, so a dialog that the action opens does not
            // come up over an open menu. It is closed without a match too, which lets a waiting
            // exec return.
            menu->close();
            action->trigger();
            return true;
        }
    }
    menu->close();
    return false;
}

// Entries and texts are recorded before the callback runs, so a callback can count the present
// dialog: dialogTexts.size() is 1 in the first one. A callback has to end the dialog or menu it
// gets, or the caller's event loop goes on.
void KqUiDriver::handle(QWidget* widget)
{
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menus.append(entries(menu));
        if (onMenu)
            onMenu(menu);
        else
            menu->close();
        return;
    }
    auto* dialog = static_cast<QDialog*>(widget);
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown.append(label->text());
    // A dialog with no label text still adds an empty string, so the size of the list is the
    // number of dialogs handled.
    dialogTexts.append(shown.join(QLatin1Char('\n')));
    if (onDialog)
        onDialog(dialog);
    else
        dialog->reject();
}
