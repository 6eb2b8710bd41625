#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QMenu;
class KQ_Contact_ContactItemWidget;
class KQ_Contact_GroupItemWidget;
class KQ_Contact_WContactView;
class KQ_Model_ContactModel;

// Small worlds of the local backend for the contact tab, a contact tree over the personal contact
// model, and drivers that answer the modal dialogs and menus the tab opens.
namespace KqContactTab {

constexpr const char* Me = "+375290000001";
constexpr const char* Password = "pw";

// "+37529100" followed by n in five digits.
QString account(int n);
// A directory person with an account; extra fields (mobileNumber, email, ...) are added.
QJsonObject person(const QString& account, const QString& name, const QJsonObject& extra = {});
// A member of a contact group: an account, or a custom contact without account (fields given).
QJsonObject member(const QString& account);
QJsonObject group(const QString& name, const QJsonArray& members);
QJsonObject presence(const QString& account, int status, const QString& signature = QString(), int markState = 1);
// The world: Me first, then the people; Me's contact groups and the presence records.
QByteArray world(const QJsonArray& people, const QJsonArray& groups, const QJsonArray& presence = {});

// Stops what ran before, starts the services on the world and signs Me in (the user's settings
// opened as a login does); false on failure. allServices adds the IM and call services.
bool start(const QByteArray& worldJson, bool allServices = false);
void drain();

// A contact tree over a new personal contact model, in a shown window of the size given, loaded
// until every group and contact row has its widget.
struct Tree
{
    QPointer<QWidget> window;
    KQ_Contact_WContactView* view = nullptr;
    KQ_Model_ContactModel* model = nullptr;
    ~Tree();
};
bool load(Tree& tree, int contacts, int width = 300, int height = 500);
// The tree's changes reach the model and the model's reports the tree, as on the contact tab.
void wire(Tree& tree);
QModelIndex groupIndex(KQ_Model_ContactModel* model, const QString& name);
// The contact row of that name under any group.
QModelIndex contactIndex(KQ_Model_ContactModel* model, const QString& name);
KQ_Contact_GroupItemWidget* groupRow(Tree& tree, const QString& name);
KQ_Contact_ContactItemWidget* contactRow(Tree& tree, const QString& name);
// The texts of a group row's label, in row order.
QStringList groupLabels(Tree& tree);
// The pointer entering and leaving a widget, as its enterEvent and leaveEvent see it.
void sendEnter(QWidget* widget);
void sendLeave(QWidget* widget);
// The "actionValue" of the entries a menu shows, in menu order.
QStringList visibleValues(QMenu* menu);

} // namespace KqContactTab

// Answers the modal dialogs and runs the menus that open while it lives: each new dialog is handed
// to onDialog (rejected when none is set), each new menu to onMenu (closed when none is set); the
// label texts of every dialog and the visible entries of every menu are kept.
class KqUiDriver : public QObject
{
    Q_OBJECT
public:
    explicit KqUiDriver(QObject* parent = nullptr);
    ~KqUiDriver() override;
    std::function<void(QDialog*)> onDialog;
    std::function<void(QMenu*)> onMenu;
    QStringList dialogTexts;
    QList<QStringList> menus;

    // The visible entries of a menu (separators left out), by their full text.
    static QStringList entries(QMenu* menu);
    // Triggers the visible entry of that text (full text) and closes the menu.
    static bool trigger(QMenu* menu, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QWidget* widget);
};
