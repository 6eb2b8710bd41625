#pragma once

#include "datastruct.h"
#include "imparam.h"
#include "xs_contact.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <QVector>

#include <functional>
#include <vector>

class QDrag;
class QTimer;
class QMimeData;
class QWheelEvent;
class KQ_Contact_ContactItemWidget;
class KQ_Contact_GroupItemWidget;
class KQ_Contact_ImOrExContactInfo;
class KQ_Model_ContactItemData;
class KQ_Model_UISetting;

// The tree of the contact tab: one top-level row per contact group, one child row per contact,
// each drawn by its row widget. A group row has its widget from the start; a contact row gets its
// widget when it comes within a few pages of the view (or is asked for) and gives it back once it
// is far out of view, so that lists of many thousands of contacts stay cheap. It remembers the open groups across runs, pins a copy of the
// group header at the top while a group's contacts scroll under it, opens the empty area's menu,
// moves a contact dropped on another group, and carries out the menus' commands and the list
// changes. Other modules connect to its signals and slots by string: keep the signatures.
class KQ_Contact_WContactView : public QTreeView
{
    Q_OBJECT

public:
    explicit KQ_Contact_WContactView(QWidget* parent = nullptr);
    ~KQ_Contact_WContactView() override;

    // The drag format of one moving contact: its group name and its id.
    static const char* const DragMimeType;
    static QMimeData* createDragData(const QString& groupName, qint32 contactId);
    // False when the data lacks the format.
    static bool readDragData(const QMimeData* data, QString& groupName, qint32& contactId);
    // Runs a contact drag; QDrag::exec unless a test puts its own runner in place.
    using DragRunner = std::function<Qt::DropAction(QDrag*)>;
    static void setDragRunner(DragRunner runner);

    void setModel(QAbstractItemModel* model) override;

    // Adds the delta to the total of the first group row of that name (never below 0).
    void adjustGroupTotal(const QString& groupName, int delta);
    // A contact row of any group shows the contact of that id.
    bool isContactShown(ZELQ_ULONG contactId) const;
    // The row widgets of a row; null when the row is not of that kind. A contact row without its
    // widget yet gets it now; one made so stays while the row does.
    KQ_Contact_GroupItemWidget* groupWidget(const QModelIndex& index) const;
    KQ_Contact_ContactItemWidget* contactWidget(const QModelIndex& index);
    // The item data of a contact row (null for other rows) and the record it holds.
    static QSharedPointer<KQ_Model_ContactItemData> contactItemAt(const QModelIndex& index);
    static XS_ContactData recordAt(const QModelIndex& index);
    // Whether the row is a contact's, from its place alone (its item not read): the item view
    // asks the delegate for every shown row's height on each change of the list.
    static bool isContactRow(const QModelIndex& index);
    // The header copy shown at the top of the viewport; null when none is shown.
    KQ_Contact_GroupItemWidget* pinnedHeader() const { return m_topGroupItemWidget; }
    // The contacts an import's batch stored, for the list: each group's new contacts in one step
    // (a group new to the list comes with them), and the other modules told of each.
    void addImportedContacts(const QList<XS_ContactImportEntry>& entries);

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigSetNodeStatus(int status);
    void sigCreateContact(QString groupName, ZELQ_ULONG contactId, XS_ContactSP contact);
    // Contacts stored together (an import's batch), for the model to add in one step.
    void sigCreateContacts(QString groupName, QList<ZELQ_ULONG> contactIds);
    void sigCreateGroup(QString groupName, XS_ContactGroupSP group);
    void sigMoveContact(ZELQ_ULONG contactid, XS_ContactSP contactSp, QString oldGroupName, QString newGroupName);
    void sigDeleteContact(QString groupName, ZELQ_ULONG contactId);
    void sigUpdateInfo(QString name, bool isSuccess, QString failRes = QString());
    void sigUpdateGroupInfo(QString groupName);

public slots:
    void slotNodeEvent(QModelIndex index, bool needExpand);
    void slotJuageExpand(QModelIndex index, QString groupname);
    void slotContactWTopBarMenu(int value);
    void slotWheelEvent(QWheelEvent* event);
    void slotActionTriggered(int value);
    bool slotCreateContact(bool isCreate, XS_ContactData contactData, QString groupName);
    void slotCreateContact(XS_ContactData contactData);
    bool slotAddContact(XS_ContactData contactData, QString groupName, bool loadincontact = false);
    void slotAddContact(QList<XS_ContactData> datalist, QString groupName);
    void slotMoveContact(ZELQ_ULONG contactid, QString oldGroupName, QString newGroupName);
    bool slotDeleteContacts(QStringList groupNameList, QList<ZELQ_ULONG> contactIdList);
    bool slotDeleteContact(QString groupname, ZELQ_ULONG contactid, QString contactname);
    void slotLoadOutContact();
    void slotLoadInOutlookContact();
    void slotLoadinContact();
    void slotAddStrContact(QString mobileNumber);
    void slotContactRecvAddReq(QString serNumber);
    void slotUpdateContact(XS_ContactData contactDate, QString groupName);
    QString slotCreateContactGroup();
    void slotAddContactNetAnomaly(QString serviceNum, ZELQ_ULONG deContactId);
    void slotDelContactNetAnomaly(QString serviceNum, ZELQ_ULONG deContactId);
    // Tells the user of the imports that were cut short (the client ended while they ran): how
    // far each got. After the list loaded.
    void slotTellCutShortImports();

private slots:
    void slotCreateRst(ZELQ_INT result, QString strGroupId);
    void slotUpdateTopGroupItemWidget();
    void slotLoadOutContact(QStringList list);
    void slotLoadinFile(QString filename);
    void slotLoadinFile(QString filename, QString groupName);
    void slotLoadinContact(QVector<Datastruct> list);
    void slotImportContactsRst(int, int);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    // A group row that goes takes its contact rows' widgets with it.
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // Rows coming into view get their widgets at once.
    void scrollContentsBy(int dx, int dy) override;
    // Places the row widgets, giving the contact rows near the view their widgets and taking back
    // those far from it. The item view's own pass finds each row from the start of the list,
    // which with a widget on every row grows with the square of the rows (minutes for thousands
    // of contacts); this one costs the groups and the rows with widgets, whatever the list's length.
    void updateEditorGeometries() override;
    // The item view measures every shown row again on each change of the list (an open group of
    // tens of thousands of contacts gaining rows): the rows' heights come from the delegate and
    // the row widgets, which read no style option, so none is filled meanwhile.
    void updateGeometries() override;
    // Setting a widget on a row makes the item view lay out every row again: with a row widget
    // made for each row that scrolls near, a turn of the wheel in a group of tens of thousands
    // of contacts cost a layout of all of them per notch. A layout that only the contact row
    // widgets asked for is left out while the rows stand as last laid out (the same groups, open
    // or closed, with the same number of rows, the same heights and no change of the model):
    // a contact row is RowHeight tall with its widget or without it.
    void doItemsLayout() override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The group row widget of a top-level row, made when the row has none yet.
    KQ_Contact_GroupItemWidget* ensureGroupWidget(const QModelIndex& index);
    // The contact row's widget, made now; kept (not taken back far from the view) when asked.
    KQ_Contact_ContactItemWidget* makeContactWidget(const QModelIndex& index, bool kept);
    // Takes a row's widget back, hidden at once: the item view only deletes it later, and until
    // then nothing would place it again, so it would stay drawn where its row stood, over the
    // row that has the place now.
    void releaseRowWidget(const QModelIndex& index);
    // Where a group row stands in the viewport, and the contact rows under it when it is open.
    // The tree hides no rows and each contact row is RowHeight tall, so a contact row's place
    // follows from its group's place and its row number, without a walk of the rows above it.
    struct GroupPlace
    {
        QModelIndex index;
        int top = 0;
        int height = 0;
        // Contact rows shown under the header: 0 while the group is closed.
        int rows = 0;
        int rowsTop() const { return top + height; }
    };
    // What the item view's layout of the rows depends on: the changes of the model, and each
    // group row's height and, when open, its number of rows.
    QList<qint64> layoutKey() const;
    // The group rows top to bottom, from the scroll position.
    QList<GroupPlace> groupPlaces() const;
    // The place of a contact row's group in places; null when the group is not shown.
    static const GroupPlace* placeOfGroup(const QList<GroupPlace>& places, const QModelIndex& contactRow);
    // Gives the contact rows of open groups in the view their widgets, and NearRowsPerTurn of the
    // rows near it (none while the scroll bar's handle is held), and takes them back from rows
    // far from it; true when rows near the view are left without one for the next turn of the
    // event loop.
    bool fitContactWidgets(const QList<GroupPlace>& places);
    static constexpr int NearRowsPerTurn = 8;
    // The row at the top of the viewport (at (1, 1)); invalid below the last row.
    static QModelIndex rowAtTop(const QList<GroupPlace>& places);
    // Where a shown row's top stands in the viewport.
    static int rowTop(const QList<GroupPlace>& places, const QModelIndex& index);
    // Shows the header copy of the group whose contacts are at the top, hides it when a group's
    // own row is there.
    void pinGroupHeader(const QList<GroupPlace>& places);
    // The row widget under a point of the viewport, or the row widget holding the child there.
    QWidget* rowWidgetAt(const QPoint& pos) const;
    void startContactDrag(KQ_Contact_ContactItemWidget* row);
    void openSelectionMenu();
    // The open groups in row order, kept current as groups open, close, come and go: at shutdown
    // the model may be gone before the tree.
    void refreshUnfoldGroups();
    void saveUnfoldGroups();

    // Commands of the menus by the values of the empty-area, group and selection menus.
    void runCommand(int value);
    // The group row that sent a menu value; invalid when the sender is no group row.
    QModelIndex senderGroupIndex() const;
    // The records of the contact rows under a group, in row order; the selected contact rows and
    // their records, in tree order. Read from the model: far rows have no widget.
    QList<XS_ContactData> memberRecords(const QModelIndex& group) const;
    QModelIndexList selectedContactRows() const;
    QList<XS_ContactData> selectedRecords() const;
    // The user's own name and the rows' account numbers; false without the contact service.
    bool subjectAndMembers(const QList<XS_ContactData>& rows, QString& subject, QStringList& members) const;
    // Media kind 0 chat, 1 call (a multi-party chat is made), 2 video and 3 data conference.
    void startGroupCommand(int mediaKind, const QList<XS_ContactData>& rows);
    // A multi-party chat of the selected rows, made by the chat module.
    void startSelectionChat(int mediaKind);
    void mailMembers(const QList<XS_ContactData>& rows);
    void deleteSelection();
    // Deletes one contact (no question asked); a refusal shows its message when asked to.
    bool removeContact(const QString& groupname, ZELQ_ULONG contactid, bool reportFailure);
    void showNetAnomaly(const QString& title, const QString& message, const QString& serviceNum, ZELQ_ULONG contactId);
    // The new-contact dialog's answer: a group the user typed is made first.
    bool addFromNewContactDialog(bool isCreate, XS_ContactData contactData, QString groupName);

    // The header copy shown now, and one copy per group row, made on first need.
    KQ_Contact_GroupItemWidget* m_topGroupItemWidget = nullptr;
    QHash<KQ_Contact_GroupItemWidget*, KQ_Contact_GroupItemWidget*> m_topGroupCopies;
    QStringList m_unfoldGroups;
    // The settings model as the tree found it: at shutdown the registries are cleared before the
    // main window and its tree go.
    QPointer<KQ_Model_UISetting> m_setting;
    // Set by the group commands before a multi-party chat is made: 0 chat, 1 audio call,
    // 2 video conference, 3 data conference.
    int m_mediaKind = 0;
    bool m_placingRows = false;
    // Set while the item view measures its rows (updateGeometries).
    bool m_measuringRows = false;
    // The row at the top of the view before group rows moved, and where its top stood.
    QPersistentModelIndex m_topBeforeMove;
    int m_topOffsetBeforeMove = 0;
    // Gives the rows near the view their widgets, a few per turn of the event loop.
    QTimer* m_nearRowsTimer = nullptr;
    // The contact rows that have a widget of the tree's making.
    std::vector<QPersistentModelIndex> m_rowsWithWidgets;
    // While rows arrive their places wait for the next layout of the items.
    bool m_insertingRows = false;
    // The layout of the items pending now was asked for by new contact row widgets alone.
    bool m_widgetsOnlyLayout = false;
    // Changes of the model so far, and what the rows stood as at the last layout (layoutKey).
    quint64 m_modelChanges = 0;
    QList<qint64> m_laidOut;
    // The CSV reader, made by the first CSV import.
    KQ_Contact_ImOrExContactInfo* m_csvReader = nullptr;
    // The name of the file the import being read comes from.
    QString m_importSource;
};
