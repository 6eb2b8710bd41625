/*
 * Assembles the directory dialog from its part widgets in one of two layouts and wires them
 * together, so that the parts need not know each other. Search text flows from the top widget to
 * the member list, and in the select layout picked people flow on to the chosen list, from which
 * the caller reads them after the dialog has ended. Parts that a layout does not use stay null,
 * which is why many methods test a pointer first. After a select dialog ends, its member list is
 * emptied, and the next show fills it again.
 */
#include "kq_etpcontact_wetpcontact.h"

#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"
#include "kq_etpcontact_waddtmpbar.h"
#include "kq_etpcontact_wbottombar.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wstructview.h"
#include "kq_etpcontact_wstructwidget.h"
#include "kq_etpcontact_wtitlewidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace {

// Contents (without the border): the member table is 692 px wide, 492 beside the departments.
constexpr int kBrowseWidth = 712;
constexpr int kSelectWidth = 732;
constexpr int kContentHeight = 560;
constexpr int kStructWidth = 200;

} // namespace

KQ_EtpContact_WEtpContact::KQ_EtpContact_WEtpContact(int mode, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_mode(mode)
    , m_titleBar(nullptr)
    , m_titleWidget(nullptr)
    , m_topWidget(nullptr)
    , m_selectWidget(nullptr)
    , m_addTmpBar(nullptr)
    , m_resultWidget(nullptr)
    , m_bottomBar(nullptr)
    , m_layout(nullptr)
    , m_structWidget(nullptr)
{
    // The connections need the widgets, so initUi runs first. retranslateUi comes last and, in the
    // select layout, replaces the window title that initUi has set.
    initUi();
    initConnections();
    retranslateUi();
}

KQ_EtpContact_WEtpContact::~KQ_EtpContact_WEtpContact() = default;

void KQ_EtpContact_WEtpContact::initUi()
{
    setWindowTitle(tr("企业通讯录"));
    m_layout = new QVBoxLayout(this);
    setObjectName(QStringLiteral("KQ_EtpContact_WEtpContact"));
    m_layout->setSpacing(0);
    const int border = settingBorderWidth();
    setMarginWidth(border);

    if (m_mode & 0x1) {
        m_structWidget = new KQ_EtpContact_WStructWidget(this);
        m_structWidget->setFixedWidth(kStructWidth);
        // The department pane starts hidden; slotStructBtnClicked brings it in at the left of the
        // search row and the table.
        m_structWidget->hide();
        // The browse layout takes its own object name before applyQssFile runs below, because
        // style sheet rules that select by id match the object name.
        setObjectName(QStringLiteral("KQ_EtpContact_WEtpContactSearch"));
        m_titleWidget = new KQ_EtpContact_WTitleWidget(this);
        m_topWidget = new KQ_EtpContact_WTopWidget(m_mode, this);
        m_selectWidget = new KQ_EtpContact_WSelectWidget(m_mode, this);
        m_layout->addWidget(m_titleWidget);
        auto* columns = new QHBoxLayout();
        columns->setSpacing(0);
        columns->setContentsMargins(0, 0, 0, 0);
        columns->addWidget(m_structWidget);
        auto* right = new QVBoxLayout();
        right->setSpacing(0);
        right->setContentsMargins(0, 0, 0, 0);
        right->addWidget(m_topWidget);
        right->addWidget(m_selectWidget);
        columns->addLayout(right);
        m_layout->addLayout(columns);
        // The border is added on both sides: with a border of 5 the dialog becomes 712 + 10 = 722
        // px wide and 560 + 10 = 570 px high.
        resize(kBrowseWidth + 2 * border, kContentHeight + 2 * border);
    } else {
        m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 0);
        m_titleBar->setObjectName(QStringLiteral("topBar"));
        m_topWidget = new KQ_EtpContact_WTopWidget(m_mode, this);
        m_selectWidget = new KQ_EtpContact_WSelectWidget(m_mode, this);
        m_addTmpBar = new KQ_EtpContact_WAddTmpBar(m_mode, this);
        m_resultWidget = new KQ_EtpContact_WResultWidget(this);
        m_bottomBar = new KQ_EtpContact_WBottomBar(this);
        m_layout->addWidget(m_titleBar);
        m_layout->addWidget(m_topWidget);
        // Stretch 3 here and 2 on the chosen list share out the height the fixed rows leave: about
        // 300 and 200 px of 500, as far as the widgets' size limits allow.
        m_layout->addWidget(m_selectWidget, 3);
        m_layout->addWidget(m_addTmpBar);
        m_layout->addWidget(m_resultWidget, 2);
        m_layout->addWidget(m_bottomBar);
        resize(kSelectWidth + 2 * border, kContentHeight + 2 * border);
    }
    if (m_topWidget) {
        m_topWidget->setFocus();
        // Focus given to the dialog goes on to the top widget, so a caller can simply focus the
        // dialog.
        setFocusProxy(m_topWidget);
    }
    applyQssFile(QStringLiteral(":/qss/kq_etpcontact_wetpcontact.qss"), this);
}

void KQ_EtpContact_WEtpContact::retranslateUi()
{
    if (m_mode & 0x1) {
        m_titleWidget->setTitle(tr("企业通讯录"));
        return;
    }
    m_topWidget->setTitle(tr("选择联系人"));
    setWindowTitle(tr("选择联系人"));
}

void KQ_EtpContact_WEtpContact::initConnections()
{
    // Exactly one of the two title widgets exists. They are joined as plain QObjects by signal
    // name, so one piece of code serves both; a renamed signal would still compile and only give a
    // warning at run time.
    QObject* title = m_titleBar ? static_cast<QObject*>(m_titleBar) : static_cast<QObject*>(m_titleWidget);
    connect(title, SIGNAL(sigShowMin()), this, SLOT(showMinimized()));
    connect(title, SIGNAL(sigClose()), this, SLOT(reject()));
    // Direct connections run in the order they were made, so in the browse layout the list gets a
    // new text before the filter line and the tree do.
    connect(m_topWidget, &KQ_EtpContact_WTopWidget::sigSearchTextChanged, m_selectWidget, &KQ_EtpContact_WSelectWidget::slotSearchContentChanged);
    connect(m_topWidget, &KQ_EtpContact_WTopWidget::sigStructBtnClicked, this, &KQ_EtpContact_WEtpContact::slotStructBtnClicked);
    // The pane button does not reach the table directly: slotStructBtnClicked first switches the
    // pane, then this signal tells the table which state it is in.
    connect(this, &KQ_EtpContact_WEtpContact::sigShowStruct, m_selectWidget, &KQ_EtpContact_WSelectWidget::slotShowStruct);
    if (m_structWidget) {
        // A department lists its people, not the matches of its name as a keyword (which would
        // also bring people of other departments whose texts hold that name).
        connect(m_structWidget, &KQ_EtpContact_WStructWidget::sigShowDepartment, m_selectWidget,
                &KQ_EtpContact_WSelectWidget::slotShowDepartment);
        // The filter line and the tree say what the list shows: the department chosen, or a
        // search among everybody (no department highlighted then).
        connect(m_structWidget, &KQ_EtpContact_WStructWidget::sigSearchEabContacts, m_topWidget,
                &KQ_EtpContact_WTopWidget::slotShowDepartment);
        connect(m_topWidget, &KQ_EtpContact_WTopWidget::sigSearchTextChanged, m_topWidget, &KQ_EtpContact_WTopWidget::slotShowSearch);
        connect(m_topWidget, &KQ_EtpContact_WTopWidget::sigSearchTextChanged, m_structWidget->structView(),
                &KQ_EtpContact_WStructView::slotClearChoice);
    }
    if (m_resultWidget)
        connect(m_selectWidget, &KQ_EtpContact_WSelectWidget::sigDoubleClicked, m_resultWidget,
                &KQ_EtpContact_WResultWidget::slotRecvSelectDoubleClicked);
    // The bar and the chosen list are created in the same branch of initUi, so m_resultWidget
    // needs no test of its own here.
    if (m_addTmpBar) {
        connect(m_addTmpBar, &KQ_EtpContact_WAddTmpBar::sigAddContact, m_selectWidget, &KQ_EtpContact_WSelectWidget::slotAddContact);
        connect(m_addTmpBar, &KQ_EtpContact_WAddTmpBar::sigDelContact, m_resultWidget, &KQ_EtpContact_WResultWidget::slotDelContact);
        // sigAddTmpContact has two overloads, so the one without an index must be named
        // explicitly.
        connect(m_addTmpBar, qOverload<XS_ContactEabData>(&KQ_EtpContact_WAddTmpBar::sigAddTmpContact), m_resultWidget,
                &KQ_EtpContact_WResultWidget::slotAddTmpContact);
    }
    if (m_bottomBar)
        connect(m_bottomBar, &KQ_EtpContact_WBottomBar::sigSendCommand, this, &KQ_EtpContact_WEtpContact::slotRecvCommands);
}

void KQ_EtpContact_WEtpContact::setTitle(const QString& title)
{
    if (m_topWidget)
        m_topWidget->setTitle(title);
    setWindowTitle(title);
}

void KQ_EtpContact_WEtpContact::slotRecvCommands(int command)
{
    // Both outcomes end in done(), which also releases the list. An unknown number is ignored and
    // leaves the dialog open.
    switch (command) {
    case KQ_EtpContact_WBottomBar::CommandOk:
        accept();
        break;
    case KQ_EtpContact_WBottomBar::CommandClose:
    case KQ_EtpContact_WBottomBar::CommandCancel:
        reject();
        break;
    default:
        break;
    }
}

void KQ_EtpContact_WEtpContact::slotStructBtnClicked()
{
    if (!m_structWidget)
        return;
    // The pane's own state, whether or not the dialog is on screen yet.
    if (!m_structWidget->isHidden()) {
        // The pane changes before the signal goes out, so a receiver that looks at it finds the
        // new state.
        m_structWidget->hide();
        emit sigShowStruct(false);
    } else {
        m_structWidget->show();
        emit sigShowStruct(true);
    }
}

void KQ_EtpContact_WEtpContact::slotResultDataList(QList<KQ_Model_EtpContactData>& resList)
{
    // The browse layout has no chosen list, and there the caller's list is left as it was.
    if (m_resultWidget)
        m_resultWidget->collectResults(resList);
}

void KQ_EtpContact_WEtpContact::slotResultDataList(QList<XS_MeetingContactInfo>& resList)
{
    // Collected into a list of its own, since one record can become several participants or none.
    // Results are appended, so what resList already holds is kept.
    QList<KQ_Model_EtpContactData> chosen;
    slotResultDataList(chosen);
    for (const KQ_Model_EtpContactData& record : chosen) {
        const XS_ContactData& c = record.contactData;
        XS_MeetingContactInfo info;
        // These fields are the same for every participant made from this record; only f2 differs,
        // and it is set per number below.
        info.f1 = c.name;
        info.f3 = c.number;
        info.f6 = c.mobileNumber;
        info.f7 = c.email;
        info.f9 = c.serviceNumber;
        info.f11 = 0;
        // One participant per chosen number, in this order.
        const struct
        {
            bool chosen;
            QString number;
        } numbers[] = {
            {record.primaryChosen, c.serviceNumber},
            {record.companyChosen, c.companyNumber},
            {record.mobileChosen, c.mobileNumber},
            {record.otherChosen, c.otherNumber},
        };
        // A record with the service number 1001 and the mobile number 1002 both chosen gives two
        // participants, 1001 first. A flag whose number is empty gives none, and neither does a
        // record without a flag.
        for (const auto& entry : numbers) {
            if (!entry.chosen || entry.number.isEmpty())
                continue;
            XS_MeetingContactInfo participant = info;
            participant.f2 = entry.number;
            resList.append(participant);
        }
    }
}

void KQ_EtpContact_WEtpContact::done(int result)
{
    // The base class ends the dialog first, so the rows go only after it has closed. The browse
    // layout keeps its list.
    KQ_Common_QssDialog::done(result);
    if (m_mode & 0x1)
        return;
    // Only the member rows are released. The chosen list is not touched, so slotResultDataList
    // still works after the dialog has ended.
    m_selectWidget->selectView()->releaseRows();
    m_listReleased = true;
}

void KQ_EtpContact_WEtpContact::showEvent(QShowEvent* event)
{
    // The exchange clears the flag as it reads it, so the search is reset once per release. The
    // first show, or a restore from minimised, finds it false and leaves the search text alone.
    if (std::exchange(m_listReleased, false))
        m_topWidget->slotClearSearchEdit();
    KQ_Common_QssDialog::showEvent(event);
}

void KQ_EtpContact_WEtpContact::slotFreeEtpContact()
{
    // Nothing is deleted here; the dialog only hands its own pointer to whoever is connected.
    emit sigFreeObject(this);
}
