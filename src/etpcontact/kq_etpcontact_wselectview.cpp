/*
 * Drives a table of people from searches run by its model. A keyword or a department id resets the
 * model, marks a request as running and starts the loading label; the model's signals then stop
 * the label, settle the selection and place the result band. Scrolling asks for further pages as
 * long as m_keyword is not empty, so that field is also the switch for paging. m_currentEntry
 * carries the person last pressed or double-clicked to the slots that open a chat or a card.
 */
#include "kq_etpcontact_wselectview.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_tipsdialog.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_selectdelegate.h"
#include "kq_etpcontact_selectmenu.h"
#include "kq_etpcontact_wcheckitemwidget.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int kResultLabelY = 30;
constexpr int kResultLabelHeight = 29;
constexpr int kWideLabel = 692;
constexpr int kNarrowLabel = 492;
// The avatar column: presses there show the person's card in the browse layout.
constexpr int kAvatarLeft = 5;
constexpr int kAvatarRight = 29;

} // namespace

KQ_EtpContact_WSelectView::KQ_EtpContact_WSelectView(int mode, QWidget* parent)
    : KQ_Common_WTableView(parent)
    , m_mode(mode)
    , m_loadingLabel(nullptr)
    , m_requestRunning(false)
    , m_model(nullptr)
    , m_delegate(nullptr)
    , m_selectMenu(nullptr)
    , m_addAction(nullptr)
    , m_resultLabel(nullptr)
    , m_resultLabelWidth(kWideLabel)
{
    initView();
    // These two signals only cause a repaint; without the shared state the table works on without
    // them.
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_EtpContact_WSelectView::slotNetDisconnected);
        connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_EtpContact_WSelectView::slotAgainConnected);
    }
}

KQ_EtpContact_WSelectView::~KQ_EtpContact_WSelectView() = default;

void KQ_EtpContact_WSelectView::initView()
{
    setRightSpace(20);
    m_model = new KQ_Model_EtpContactSelectModel(m_mode, this);
    m_delegate = new KQ_EtpContact_SelectDeleGate(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KQ_EtpContact_WSelectView::slotIsBottom);

    m_resultLabel = new KQ_EtpContact_WCheckItemWidget(this);
    m_resultLabel->setObjectName(QStringLiteral("m_resultLabel"));
    // The band is a child of the view, not of its viewport, so its y counts from the top of the
    // header.
    m_resultLabel->setGeometry(0, kResultLabelY, kWideLabel, kResultLabelHeight);
    m_resultLabel->hide();

    // The two layouts exclude each other: the menu and its action are built only for 0x2 without
    // 0x1, and the later 0x2 branches rely on them.
    if (m_mode & 0x1) {
        setObjectName(QStringLiteral("KQ_EtpContact_WSelectViewSearch"));
    } else if (m_mode & 0x2) {
        setObjectName(QStringLiteral("KQ_EtpContact_WSelectViewSelect"));
        m_selectMenu = new KQ_Common_Menu(this);
        m_addAction = new KQ_Common_Action(m_selectMenu);
        m_selectMenu->addAction(m_addAction);
    }
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->resizeSection(0, 200);
    horizontalHeader()->resizeSection(1, 200);

    m_loadingLabel = new KQ_EtpContact_WLoadingLabel(this);

    // Comes after the model, delegate and band are created, since they are the senders connected
    // there.
    initConnections();
    initActions();
    if (m_mode & 0x2)
        selectWholeRow(0);
}

bool KQ_EtpContact_WSelectView::hasSelection() const
{
    return selectionModel() && selectionModel()->hasSelection();
}

void KQ_EtpContact_WSelectView::initActions()
{
    if ((m_mode & 0x2) && m_addAction)
        m_addAction->setText(tr("添加"));
}

void KQ_EtpContact_WSelectView::initConnections()
{
    // The base constructor calls this before the members exist.
    if (!m_model)
        return;
    connect(this, &QAbstractItemView::doubleClicked, this, &KQ_EtpContact_WSelectView::slotDoubleClicked);
    connect(m_model, &KQ_Model_EtpContactSelectModel::sigSearchFinished, this, &KQ_EtpContact_WSelectView::slotSearchFinished);
    connect(m_resultLabel, &KQ_EtpContact_WCheckItemWidget::sigLinkActivated, this, &KQ_EtpContact_WSelectView::slotLinkActivated);
    connect(m_delegate, &KQ_EtpContact_SelectDeleGate::sigCusorRow, this, &KQ_EtpContact_WSelectView::slotCusorRow);
    connect(m_model, &KQ_Model_EtpContactSelectModel::sigAllSearchFinished, this, &KQ_EtpContact_WSelectView::slotAllSearchFinished);
    // Personal contacts come in a slice at a time: shown as they come, the first one chosen.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        // Only rows that arrive during loading count here; other insertions must not touch the
        // label or the selection.
        if (!m_model->isLoading())
            return;
        m_loadingLabel->stop();
        // A selection the user has already made is left alone. Otherwise a local keyword search
        // starts at row 1 and any other listing at row 0, matching the rows slotSearchFinished
        // picks.
        if ((m_mode & 0x2) && !hasSelection())
            selectWholeRow(m_model->searchState() == ETP_SEARCH_LOCAL ? 1 : 0);
    });
    if (m_mode & 0x2) {
        connect(m_addAction, &QAction::triggered, this, &KQ_EtpContact_WSelectView::slotAddContact);
    } else if (m_mode & 0x1) {
        const QSharedPointer<KQ_EtpContact> controller = KQ_EtpContact::getInstance();
        // Signal to signal: the controller passes the chat request on, and qOverload names which
        // of its overloads is meant.
        if (controller)
            connect(this, &KQ_EtpContact_WSelectView::sigShowIM, controller.data(),
                    qOverload<QSharedPointer<IMParam>>(&KQ_EtpContact::sigShowIM));
    }
    // Queued delivery runs the repaint slots from the view's own event loop, whichever thread the
    // service emits in.
    if (const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService()) {
        connect(presence.data(), &XS_PresenceService::sigPresInfoChanged, this, &KQ_EtpContact_WSelectView::slotPresInfoChanged,
                Qt::QueuedConnection);
        connect(presence.data(), &XS_PresenceService::sigPresMyInfoChanged, this, &KQ_EtpContact_WSelectView::slotPresMyInfoChanged,
                Qt::QueuedConnection);
    }
}

void KQ_EtpContact_WSelectView::slotSearchContentChanged(QString text)
{
    if (!m_model)
        return;
    // Done for an empty text too, so both branches start from a reset search.
    m_model->resetSearch();
    if (!text.isEmpty()) {
        m_keyword = text;
        m_resultLabel->hide();
        m_loadingLabel->start();
        m_requestRunning = true;
        if (m_mode & 0x1)
            m_model->search(text, false, false);
        else
            m_model->searchText(text);
        return;
    }
    // An empty keyword stops paging in slotIsBottom and keeps slotSearchFinished from showing the
    // band.
    m_keyword.clear();
    m_resultLabel->hide();
    m_loadingLabel->stop();
    // The select layout asks for its listing again with an empty text; the browse layout starts no
    // search and waits for a keyword or a department.
    if (!(m_mode & 0x1))
        m_model->searchText(QString());
}

void KQ_EtpContact_WSelectView::slotShowDepartment(QString departmentId)
{
    if (!m_model || departmentId.isEmpty() || !(m_mode & 0x1))
        return;
    m_model->resetSearch();
    // Belongs between the reset and the search: the search below carries an empty text, so the
    // department alone says whom to fetch.
    m_model->setDepartment(departmentId);
    // The next pages are asked for while a keyword is set; the model reads the department.
    m_keyword = departmentId;
    m_resultLabel->hide();
    m_loadingLabel->start();
    m_requestRunning = true;
    m_model->search(QString(), false, false);
}

void KQ_EtpContact_WSelectView::releaseRows()
{
    // Cleared before the rows go: their removal can move the scroll bar, and slotIsBottom must
    // then return at once and not ask for another page.
    m_keyword.clear();
    m_requestRunning = false;
    m_resultLabel->hide();
    m_loadingLabel->stop();
    m_model->release();
}

void KQ_EtpContact_WSelectView::slotAddContact()
{
    if (!selectionModel())
        return;
    // Gives one index per fully selected row, so a person is not chosen once for each cell; the
    // column sent on is 0.
    chooseRows(selectionModel()->selectedRows(0));
}

void KQ_EtpContact_WSelectView::slotShowStruct(bool bResult)
{
    // True stands for the narrower table beside the departments. The value is a wish: with a
    // viewport 450 px wide, resultLabelWidth turns both 492 and 692 into 450.
    m_resultLabelWidth = bResult ? kNarrowLabel : kWideLabel;
    m_resultLabel->setGeometry(0, kResultLabelY, resultLabelWidth(), kResultLabelHeight);
}

void KQ_EtpContact_WSelectView::slotDoubleClicked(QModelIndex index)
{
    if (!index.isValid() || !m_model)
        return;
    // Each path below makes the person known to this service before passing them on, so without it
    // a double click does nothing.
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    if (m_mode & 0x2) {
        // The column clicked travels with the index and reaches the receiver of sigDoubleClicked.
        chooseRows({index});
        return;
    }
    XS_ContactEabData entry;
    if (!m_model->eabDataAt(index.row(), entry))
        return;
    service->addTempContact(entry.contactData);
    if (m_mode & 0x1) {
        // slotShowIM takes its person from m_currentEntry, so this must be set first.
        m_currentEntry = entry;
        slotShowIM();
        return;
    }
    // Reached with neither layout bit set: the row goes out without the check in refusalFor.
    emit sigDoubleClicked(index.column(), entry);
}

QString KQ_EtpContact_WSelectView::refusalFor(XS_ContactEabData& entry) const
{
    // A reference into the caller's entry: a number filled in below is what chooseRows registers
    // and sends on.
    XS_ContactData& person = entry.contactData;
    const QString account = firstBundleNumber(person);
    // A person without a name is called by their phone number in the message.
    const QString name = person.name.isEmpty() ? firstPhoneNumber(person) : person.name;
    if (!account.isEmpty()) {
        // A typed number that is an account is that account.
        if (person.number.isEmpty()) {
            // If normalizing yields nothing, the account is used as it stands, so the number does
            // not stay empty.
            const QString canonical = normalizeNumber(account);
            person.number = canonical.isEmpty() ? account : canonical;
        }
        return QString();
    }
    // With 0x8 a phone number is enough. Someone with a phone number but no account is accepted in
    // mode 0xA (0x2 and 0x8) and refused in mode 0x2.
    if (m_mode & 0x8)
        return firstPhoneNumber(person).isEmpty() ? tr("%1 没有号码，不能加入会议。").arg(name) : QString();
    return tr("%1 没有账号，只有有账号的人才能加入会话或群组。").arg(name);
}

void KQ_EtpContact_WSelectView::chooseRows(const QModelIndexList& rows)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service || !m_model)
        return;
    QStringList refusals;
    // Each row is judged alone, so a refused one does not hold back the rest. The indexes are
    // plain ones that do not follow model changes: a receiver of sigDoubleClicked must not add or
    // remove rows of this table during the loop.
    for (const QModelIndex& index : rows) {
        XS_ContactEabData entry;
        if (!index.isValid() || !m_model->eabDataAt(index.row(), entry))
            continue;
        // Must run before the entry is registered and emitted, because it may fill in the number.
        const QString refusal = refusalFor(entry);
        if (!refusal.isEmpty()) {
            refusals.append(refusal);
            continue;
        }
        service->addTempContact(entry.contactData);
        emit sigDoubleClicked(index.column(), entry);
    }
    if (refusals.isEmpty())
        return;
    // Built after the loop, so the accepted people are already handed over when the message
    // appears, one line for each refusal.
    auto* tips = new KQ_Common_TipsDialog(settingBorderWidth(), refusals.join(QLatin1Char('\n')), window());
    tips->hideCancelButton();
    KQ_EtpContact_ModalRunner::runDialog(tips);
    // Deleted at once, which relies on runDialog returning only when the dialog is finished.
    delete tips;
}

void KQ_EtpContact_WSelectView::slotShowIM()
{
    // The number field serves as the chat id; an entry that has none opens no chat.
    const QString account = m_currentEntry.contactData.number;
    if (account.isEmpty())
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = EN_MEDIA_MODE_NONE;
    param->id = account;
    emit sigShowIM(param);
}

void KQ_EtpContact_WSelectView::slotLookPersonInfo()
{
    if (m_currentEntry.contactData.number.isEmpty())
        return;
    const QSharedPointer<KQ_EtpContact> controller = KQ_EtpContact::getInstance();
    if (!controller)
        return;
    // Emits the controller's signal by name, synchronously. Name and argument type are matched
    // only at run time, so renaming the signal would still compile and merely fail here.
    QMetaObject::invokeMethod(controller.data(), "sigShowContactDetail", Qt::DirectConnection,
                              Q_ARG(XS_ContactData, m_currentEntry.contactData));
}

void KQ_EtpContact_WSelectView::slotSearchFinished(int rowCount, int state, bool overtime)
{
    Q_UNUSED(rowCount);
    m_requestRunning = false;
    m_loadingLabel->stop();
    m_resultLabel->hide();
    // The text is prepared while the band is hidden; it is seen only if showResultLabel is called
    // below.
    m_resultLabel->setText(overtime ? tr("网络质量差，请稍候") : tr("搜索无相关结果"));
    // The browse layout restores its selection for every state, the select layout only for 100 and
    // 102.
    if (m_mode & 0x1)
        restoreSelection();
    if (state == 100 || state == 102) {
        if (m_mode & 0x2)
            restoreSelection();
    } else if (state == 101) {
        // People the user chose while the matches came in stay chosen.
        if ((m_mode & 0x2) && !hasSelection())
            selectRow(1);
    }
    // The band says what the search found: after a local listing the way on to the directory,
    // after a search that found nobody (or timed out) why the table is empty.
    if (m_keyword.isEmpty())
        return;
    // In state 101 the select layout offers the link even when rows were found. In other cases the
    // band appears only over an empty table.
    if (state == 101 && (m_mode & 0x2))
        showResultLabel(true);
    else if (m_model->rowCount() <= 0)
        showResultLabel(false);
}

void KQ_EtpContact_WSelectView::showResultLabel(bool link)
{
    m_resultLabel->showLink(link);
    int y = kResultLabelY;
    const int rows = m_model->rowCount();
    if (rows > 0) {
        // Row positions count from the top of the viewport, hence the header height added here and
        // below. With a header of 30, a viewport of 400 and unscrolled rows of 40, three rows give
        // 30 + 80 + 40 = 150, and the band sits there. Twenty rows give 830, which is cut to 400 +
        // 30 - 29 = 401, the lowest place where the whole band is visible.
        const int below = horizontalHeader()->height() + rowViewportPosition(rows - 1) + rowHeight(rows - 1);
        const int lowest = viewport()->height() + horizontalHeader()->height() - kResultLabelHeight;
        // The lower bound matters when the last row is scrolled up out of sight.
        y = qMax(kResultLabelY, qMin(below, lowest));
    }
    m_resultLabel->setGeometry(0, y, resultLabelWidth(), kResultLabelHeight);
    m_resultLabel->show();
    // Brings the band in front of its siblings, among them the viewport that draws the rows.
    m_resultLabel->raise();
}

void KQ_EtpContact_WSelectView::slotLinkActivated(QString)
{
    if (!m_model)
        return;
    // The personal contacts found stay listed; the directory's people join them.
    m_resultLabel->hide();
    m_loadingLabel->start();
    m_requestRunning = true;
    // Continues with the keyword remembered from the last search; the link's own text is ignored.
    m_model->continueSearch(m_keyword);
}

void KQ_EtpContact_WSelectView::slotIsBottom(int value)
{
    // Paging needs a keyword and state 102, and goes on while either of the two sources still has
    // entries to load.
    if (m_keyword.isEmpty() || !m_model || m_model->searchState() != 102
        || (m_model->directoryAllLoaded() && m_model->terminalsAllLoaded()))
        return;
    const int maximum = verticalScrollBar()->maximum();
    // Asks early, a third of the way down: with a maximum of 90 the next page is requested from 30
    // on. The flag keeps it to one request at a time until a finish slot clears it.
    if (value >= maximum / 3 && !m_requestRunning) {
        m_requestRunning = true;
        // Saved before the search so that restoreSelection can put the rows back when the page has
        // arrived.
        rememberSelection();
        m_model->search(m_keyword, true, false);
    }
    // The loading label appears only when the user reaches the end while a page is on its way,
    // including one requested just above.
    if (value == maximum && m_requestRunning)
        m_loadingLabel->start();
}

void KQ_EtpContact_WSelectView::slotCusorRow(int row)
{
    if (itemDelegate())
        itemDelegate()->setHoverRow(row);
}

void KQ_EtpContact_WSelectView::slotAllSearchFinished()
{
    // Ends the request as slotSearchFinished does, but leaves the selection and the band as they
    // are.
    m_requestRunning = false;
    m_loadingLabel->stop();
}

// This slot and the three after it only repaint the visible rows; model and selection stay
// untouched.
void KQ_EtpContact_WSelectView::slotPresMyInfoChanged()
{
    viewport()->update();
}

void KQ_EtpContact_WSelectView::slotPresInfoChanged(QString)
{
    viewport()->update();
}

void KQ_EtpContact_WSelectView::slotNetDisconnected()
{
    viewport()->update();
}

void KQ_EtpContact_WSelectView::slotAgainConnected()
{
    viewport()->update();
}

QList<int> KQ_EtpContact_WSelectView::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(0)) {
        if (index.isValid())
            rows.append(index.row());
    }
    return rows;
}

void KQ_EtpContact_WSelectView::rememberSelection()
{
    m_model->saveSelection(selectedRowNumbers());
}

void KQ_EtpContact_WSelectView::restoreSelection()
{
    QList<int> rows;
    // An empty list means that no selection was saved, as on a first page.
    m_model->takeSavedSelection(rows);
    if (rows.isEmpty()) {
        // People the user chose while the list came in stay chosen.
        if (!hasSelection())
            selectWholeRow(0);
        return;
    }
    for (const int row : rows)
        selectWholeRow(row);
}

bool KQ_EtpContact_WSelectView::isOnAvatar(int x) const
{
    // Both ends belong to the strip, which makes it 25 px wide. Only x is tested; the callers find
    // the row themselves where they need one.
    return x >= kAvatarLeft && x <= kAvatarRight;
}

void KQ_EtpContact_WSelectView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!(m_mode & 0x2) && isOnAvatar(pos.x()) && m_model) {
        const QModelIndex index = indexAt(pos);
        XS_ContactEabData entry;
        // A press in the avatar strip but below the last row gives an invalid index and shows no
        // card.
        if (index.isValid() && m_model->eabDataAt(index.row(), entry)) {
            m_currentEntry = entry;
            if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
                service->addTempContact(entry.contactData);
            slotLookPersonInfo();
        }
    }
    // Runs for avatar presses too, so the row is still selected in the usual way, after the card
    // was asked for.
    KQ_Common_WTableView::mousePressEvent(event);
}

void KQ_EtpContact_WSelectView::mouseMoveEvent(QMouseEvent* event)
{
    const bool hand = (m_mode & 0x1) && isOnAvatar(event->position().toPoint().x());
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    KQ_Common_WTableView::mouseMoveEvent(event);
}

int KQ_EtpContact_WSelectView::resultLabelWidth() const
{
    // A picker made smaller than the band is wide would cut its words off at the table's edge.
    return qMin(m_resultLabelWidth, viewport()->width());
}

void KQ_EtpContact_WSelectView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the labels are fitted to the table's new layout.
    KQ_Common_WTableView::resizeEvent(event);
    m_loadingLabel->cover(this);
    // Only the size changes; the band keeps the y that showResultLabel or slotShowStruct gave it.
    m_resultLabel->resize(resultLabelWidth(), kResultLabelHeight);
}

void KQ_EtpContact_WSelectView::contextMenuEvent(QContextMenuEvent* event)
{
    // The position only has to lie on some row; the people offered further down come from the
    // selection.
    if (!m_model || m_model->rowCount() <= 0 || !indexAt(event->pos()).isValid())
        return;
    if (m_mode & 0x2) {
        KQ_EtpContact_ModalRunner::runMenu(m_selectMenu, event->globalPos());
        return;
    }
    QList<XS_ContactData> people;
    for (const int row : selectedRowNumbers()) {
        XS_ContactEabData entry;
        if (m_model->eabDataAt(row, entry))
            people.append(entry.contactData);
    }
    auto* menu = new KQ_EtpContact_SelectMenu(people, this, false);
    KQ_EtpContact_ModalRunner::runMenu(menu, event->globalPos());
    // The menu stays alive until control is back in the event loop, so handlers still running
    // after a choice can use it.
    menu->deleteLater();
}
