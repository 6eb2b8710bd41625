/*
 * Builds the row of avatar, name, state button and signature, fills it once during construction
 * and afterwards follows signals. A name comes first from the contact record and is then replaced
 * by the presence nickname if there is one; the settings keep a copy of what is shown. User
 * actions do not repaint the state or upload the signature directly: they go to the global state
 * or the settings, and the change signals of those lead to the slots that do. The construction
 * order matters, because loading writes into the widgets. Dragging on the row is reported as
 * offsets for the owner to apply.
 */
#include "kq_mainframe_wpersoninfo.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_wspacer.h"
#include "kq_common_wstatusicon.h"
#include "kq_mainframe_signatureinputbox.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// True if Qt can decode the file at this path. A missing, damaged or unsupported file gives a null
// pixmap, so callers can move on to their next choice instead of showing an empty button.
bool loadsAsPicture(const QString& path)
{
    return !path.isEmpty() && !QPixmap(path).isNull();
}

} // namespace

// The widget pointers have no initialisers, so initUi() must run before anything that touches
// them. loadMyInfo() comes last since it fills the widgets and calls slotUiStautsChanged()
// directly.
KQ_MainFrame_WPersonInfo::KQ_MainFrame_WPersonInfo(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WPersonInfo"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/status.qss")));
    initUi();
    initConnections();
    loadMyInfo();
}

KQ_MainFrame_WPersonInfo::~KQ_MainFrame_WPersonInfo() = default;

void KQ_MainFrame_WPersonInfo::initUi()
{
    m_nameLab = new QLabel(this);
    m_nameLab->setObjectName(QStringLiteral("m_nameLab"));
    // Without this QLabel would guess the format, and a name that looks like markup would be
    // rendered instead of shown as typed.
    m_nameLab->setTextFormat(Qt::PlainText);
    m_nameLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_headPictureBtn = new QPushButton(this);
    m_headPictureBtn->setObjectName(QStringLiteral("m_headPictureBtn"));
    m_headPictureBtn->setIconSize(QSize(64, 64));
    m_headPictureBtn->setCursor(Qt::PointingHandCursor);
    m_headPictureBtn->setAutoFillBackground(true);

    m_statusIcon = new KQ_Common_WStatusIcon(this);

    m_personWrite = new KQ_Mainframe_SignatureInputBox(this);
    m_personWrite->setObjectName(QStringLiteral("m_personWrite"));
    m_personWrite->setContextMenuPolicy(Qt::NoContextMenu);
    m_personWrite->setMaxLength(KQ_Model_UISetting::getInstance()->signatureLimit());
    // This class only ever locks the box: here at the start, and again after Return in
    // slotEnterPressed().
    m_personWrite->setReadOnly(true);

    m_statBtn = new QPushButton(this);
    m_statBtn->setObjectName(QStringLiteral("m_statBtn"));
    m_statBtn->setFlat(true);
    m_statBtn->setAutoFillBackground(true);
    m_statBtn->setContentsMargins(8, 0, 0, 0);

    m_stateMenu = new QMenu(this);
    // The actions are created without text; loadMyInfo() labels them. slotStautsChange()
    // recognises them by pointer, so neither the label nor the place in the menu affects which
    // state is chosen.
    m_isOnLineAction = new QAction(QIcon(QStringLiteral(":/image/a-mainmenu-icon01-online.png")), QString(), m_stateMenu);
    m_isOnLineAction->setObjectName(QStringLiteral("m_isOnLineAction"));
    m_isAwayAction = new QAction(QIcon(QStringLiteral(":/image/a-mainmenu-icon01-away.png")), QString(), m_stateMenu);
    m_isAwayAction->setObjectName(QStringLiteral("m_isAwayAction"));
    m_isBusyAction = new QAction(QIcon(QStringLiteral(":/image/a-mainmenu-icon01-busy.png")), QString(), m_stateMenu);
    m_isBusyAction->setObjectName(QStringLiteral("m_isBusyAction"));
    m_isOffLineAction = new QAction(QIcon(QStringLiteral(":/image/a-mainmenu-icon01-offline.png")), QString(), m_stateMenu);
    m_isOffLineAction->setObjectName(QStringLiteral("m_isOffLineAction"));
    m_stateMenu->addAction(m_isOnLineAction);
    m_stateMenu->addAction(m_isBusyAction);
    m_stateMenu->addAction(m_isAwayAction);
    m_stateMenu->addAction(m_isOffLineAction);

    // The inner layouts are created without a parent. Adding them to an outer layout, up to
    // m_mainLayout, which is installed on this widget, gives them their owner.
    m_nameRow = new QHBoxLayout;
    m_nameRow->addSpacing(3);
    m_nameRow->addWidget(m_nameLab);
    m_nameRow->addSpacing(40);

    auto* nameRightSpacer = new KQ_Common_WSpacer(this);
    nameRightSpacer->setObjectName(QStringLiteral("hNameRightSpacer"));
    m_stateRow = new QHBoxLayout;
    m_stateRow->setSpacing(4);
    m_stateRow->addSpacing(3);
    m_stateRow->addWidget(m_statusIcon);
    m_stateRow->addWidget(m_statBtn);
    m_stateRow->addWidget(nameRightSpacer);

    m_nameBlock = new QVBoxLayout;
    m_nameBlock->setSpacing(5);
    m_nameBlock->setContentsMargins(1, 0, 0, 0);
    m_nameBlock->addLayout(m_nameRow);
    m_nameBlock->addLayout(m_stateRow);

    m_signatureRow = new QHBoxLayout;
    m_signatureRow->setSpacing(0);
    m_signatureRow->addSpacing(1);
    m_signatureRow->addWidget(m_personWrite);

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->addLayout(m_nameBlock);
    m_rightColumn->addLayout(m_signatureRow);

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(18, 0, 5, 0);
    m_mainLayout->addWidget(m_headPictureBtn);
    m_mainLayout->addSpacing(11);
    m_mainLayout->addLayout(m_rightColumn);
}

void KQ_MainFrame_WPersonInfo::initConnections()
{
    connect(m_headPictureBtn, SIGNAL(clicked()), this, SLOT(slotshowMyInfo()));
    connect(m_statBtn, SIGNAL(clicked()), this, SLOT(slotClickMenuButton()));
    connect(m_personWrite, SIGNAL(returnPressed()), this, SLOT(slotEnterPressed()));
    // Saving hangs on the end of editing rather than on Return, so a signature is also stored when
    // the box simply loses the focus. One edit may raise this more than once, so the slot has to
    // bear being repeated with the same text.
    connect(m_personWrite, SIGNAL(editingFinished()), this, SLOT(slotChangeSignature()));
    // Qt calls direct connections in the order they were made: listeners of sigTriggered hear of
    // the choice before slotStautsChange() passes it to the global state.
    connect(m_stateMenu, SIGNAL(triggered(QAction*)), this, SIGNAL(sigTriggered(QAction*)));
    connect(m_stateMenu, SIGNAL(triggered(QAction*)), this, SLOT(slotStautsChange(QAction*)));
}

// Clears the record first, so without a contact service the name is empty, and both callers then
// keep the name already on show.
void KQ_MainFrame_WPersonInfo::fillMyContactData()
{
    m_myContactData.clear();
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(m_myContactData);
}

// Sources are applied from weakest to strongest: the contact name, then the stored signature and
// avatar, then the own presence record. A source that is not available is skipped and leaves the
// earlier values standing.
void KQ_MainFrame_WPersonInfo::loadMyInfo()
{
    const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();

    fillMyContactData();
    if (!m_myContactData.name.isEmpty()) {
        showName(m_myContactData.name);
        if (settings)
            settings->slotSaveMyDisplayname(m_myContactData.name);
    }

    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), SIGNAL(sigServerPushState(int)), this, SLOT(slotUiStautsChanged(int)));
        connect(state.data(), SIGNAL(sigUiChangedState(int)), this, SLOT(slotUiStautsChanged(int)));
        connect(state.data(), SIGNAL(sigUpdateMyInfo()), this, SLOT(slotUpdateMyInfo()));
        // The header is built after sign-in, when the state has already been pushed: show the
        // current one instead of an empty state button until the next change.
        XS_PresCommData mine;
        if (state->getMyPresData(mine)) {
            // Statuses 0 to 2 are shown as they are; everything else, and any status while
            // disconnected, becomes 4. A status of 3, or a 1 without a connection, therefore shows
            // as offline rather than falling into the slot's default, which is online.
            const bool known = mine.status >= 0 && mine.status <= 2;
            slotUiStautsChanged(state->isDisconnected() || !known ? 4 : mine.status);
        }
    }

    if (settings) {
        m_personWrite->setFullText(settings->getSignature());
        connect(settings.data(), SIGNAL(sigSignatureChange(QString)), this, SLOT(slotSignatureChange(QString)));
        connect(settings.data(), SIGNAL(sigAvatarChanged(QString)), this, SLOT(slotAvatarChanged(QString)));
    }

    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
        m_myPresence = presence->getMyPresence();
    if (m_myPresence) {
        // Queued, so the slot runs later from the event loop with its own copy of the record and
        // not in the middle of the service's emit. Copying needs XS_PresMyData to be known to Qt's
        // meta-type system.
        connect(m_myPresence.data(), SIGNAL(sigPresMyInfoChanged(XS_PresMyData)), this, SLOT(slotPresMyInfoChanged(XS_PresMyData)),
                Qt::QueuedConnection);
        const XS_PresMyData data = m_myPresence->getMyData();
        const QString stored = settings ? settings->getMyAvatarPath() : QString();
        // A stored picture since deleted or damaged falls back to the default, as at a change.
        if (loadsAsPicture(stored))
            showAvatar(stored, true);
        else
            showAvatar(defaultAvatarPathFor(data.uri), false);
        if (!data.nickname.isEmpty()) {
            showName(data.nickname);
            if (settings)
                settings->slotSaveMyDisplayname(data.nickname);
        }
        // Applied after the stored avatar, so a loadable picture in the presence record replaces
        // the one just shown.
        applyMyPresData(data);
    }

    m_personWrite->setPlaceholderText(tr("单击此处输入个性签名"));
    m_isOnLineAction->setText(tr("在线"));
    m_isAwayAction->setText(tr("离开"));
    m_isBusyAction->setText(tr("忙碌"));
    m_isOffLineAction->setText(tr("离线"));
}

// The label holds a shortened text, so the full name is kept in m_fullName for later resizes. The
// paragraph tag makes the tooltip rich text, which wraps long names; that is why the name must be
// escaped.
void KQ_MainFrame_WPersonInfo::showName(const QString& name)
{
    m_fullName = name;
    m_nameLab->setText(elideTextToWidth(name, m_nameLab));
    m_nameLab->setToolTip(QStringLiteral("<p>") + htmlEscape(name) + QStringLiteral("</p>"));
}

// Callers pass round for a person's own picture and leave it off for the default ones, which are
// shown as drawn. The path is expected to load; the check is made before the call.
void KQ_MainFrame_WPersonInfo::showAvatar(const QString& path, bool round)
{
    const QPixmap picture(path);
    m_headPictureBtn->setIcon(QIcon(round ? makeRoundPixmap(picture) : picture));
}

// The index is computed from the uri in the looked-up contact record, not from the account passed
// in. Without a contact service a fixed picture is returned, so the result is never empty in that
// case.
QString KQ_MainFrame_WPersonInfo::defaultAvatarPathFor(const QString& account)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return QStringLiteral(":/image/global/global-avatar-contact-60card-01.png");
    XS_ContactData data;
    contacts->getContactInfo(account, data);
    KQ_Common_Icon icon;
    return KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(data.uri), 2);
}

void KQ_MainFrame_WPersonInfo::applyMyPresData(const XS_PresMyData& data)
{
    const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();
    const QString stored = settings ? settings->getMyAvatarPath() : QString();
    // The published picture wins, then the stored one, then the default. Only a published picture
    // that loads is written to the settings, so a bad path or the default never overwrites a good
    // stored one.
    if (loadsAsPicture(data.avatarPath)) {
        showAvatar(data.avatarPath, true);
        if (settings)
            settings->slotsetMyAvatarPath(data.avatarPath);
    } else if (loadsAsPicture(stored)) {
        showAvatar(stored, true);
    } else {
        showAvatar(defaultAvatarPathFor(data.uri), false);
    }

    // An empty signature is a real value and clears the box, whereas an empty nickname further
    // down leaves the current name alone.
    m_personWrite->setFullText(data.signature);
    if (settings)
        settings->slolSetSignature(data.signature);

    if (!data.nickname.isEmpty()) {
        showName(data.nickname);
        if (settings)
            settings->slotSaveMyDisplayname(data.nickname);
    }
}

void KQ_MainFrame_WPersonInfo::slotPresMyInfoChanged(XS_PresMyData data)
{
    applyMyPresData(data);
}

// A path that does not load leaves the present avatar in place; unlike applyMyPresData() there is
// no fall back to the default.
void KQ_MainFrame_WPersonInfo::slotAvatarChanged(QString path)
{
    if (loadsAsPicture(path))
        showAvatar(path, true);
}

// The contact name replaces whatever is shown, a nickname included, until the next presence record
// with a nickname arrives.
void KQ_MainFrame_WPersonInfo::slotUpdateMyInfo()
{
    fillMyContactData();
    if (!m_myContactData.name.isEmpty()) {
        showName(m_myContactData.name);
        if (const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance())
            settings->slotSaveMyDisplayname(m_myContactData.name);
    }
}

void KQ_MainFrame_WPersonInfo::slotshowMyInfo()
{
    // The controller is looked up by name and its signal is raised by name, so this class needs no
    // header of it. The compiler does not check either string: after a rename the click would do
    // nothing.
    if (const QSharedPointer<QObject> controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")))
        QMetaObject::invokeMethod(controller.data(), "sigShowSetting", Qt::DirectConnection, QArgument<int>("int", 0));
}

void KQ_MainFrame_WPersonInfo::slotClickMenuButton()
{
    // Opens just below the button: at a height of 24 the corner is at (1, 24) in button
    // coordinates. exec() blocks until the menu closes; its result is not needed because the
    // choice arrives through triggered().
    m_stateMenu->exec(m_statBtn->mapToGlobal(QPoint(1, m_statBtn->height())));
}

// Turns the chosen action into the state codes that slotUiStautsChanged() reads: 0 online, 1 busy,
// 2 away, 4 offline. The button is not touched here; it changes when the global state signals the
// new value.
void KQ_MainFrame_WPersonInfo::slotStautsChange(QAction* action)
{
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    if (!state || !action)
        return;
    if (action == m_isOnLineAction)
        state->changeOnlineStateByUser(0);
    else if (action == m_isBusyAction)
        state->changeOnlineStateByUser(1);
    else if (action == m_isAwayAction)
        state->changeOnlineStateByUser(2);
    else if (action == m_isOffLineAction)
        state->changeOnlineStateByUser(4);
}

// State codes and icon codes differ for offline: state 4 uses icon 3, while 0, 1 and 2 are the
// same in both. The default takes 0 and every value without a case of its own.
void KQ_MainFrame_WPersonInfo::slotUiStautsChanged(int state)
{
    switch (state) {
    case 1:
        m_statusIcon->setStatus(1);
        m_statBtn->setText(tr("忙碌"));
        break;
    case 2:
        m_statusIcon->setStatus(2);
        m_statBtn->setText(tr("离开"));
        break;
    case 4:
        m_statusIcon->setStatus(3);
        m_statBtn->setText(tr("离线"));
        break;
    default:
        m_statusIcon->setStatus(0);
        m_statBtn->setText(tr("在线"));
        break;
    }
    const QString language = KQ_Model_UISetting::getInstance() ? KQ_Model_UISetting::getInstance()->getLanguage() : QString();
    if (language == QLatin1String("es_ES")) {
        m_statBtn->resize(m_statBtn->sizeHint());
        m_statBtn->setFixedWidth(86);
    } else if (language == QLatin1String("ru_RU")) {
        // A style sheet rule that depends on a property is not evaluated again when the property
        // changes, hence the repolish.
        m_statBtn->setProperty("language", QStringLiteral("Russian"));
        repolishWidget(this);
    }
}

void KQ_MainFrame_WPersonInfo::slotEnterPressed()
{
    m_personWrite->clearFocus();
    m_personWrite->setReadOnly(true);
}

// Stores the text and leaves the upload to slotSignatureChange(), so a signature changed elsewhere
// in the settings takes the same way to the service.
void KQ_MainFrame_WPersonInfo::slotChangeSignature()
{
    if (const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance())
        settings->slolSetSignature(m_personWrite->fullText());
}

void KQ_MainFrame_WPersonInfo::slotSignatureChange(QString signature)
{
    m_personWrite->setFullText(signature);
    if (!m_myPresence)
        return;
    const XS_PresMyData data = m_myPresence->getMyData();
    // This comparison breaks the circle: a signature that came from the service is stored by
    // applyMyPresData(), and if the settings then report it, it equals the published one and is
    // not sent back.
    if (data.signature != signature)
        m_myPresence->uploadMyInfo(0, signature);
}

void KQ_MainFrame_WPersonInfo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_lastDragPoint = event->globalPosition().toPoint();
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_MainFrame_WPersonInfo::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint now = event->globalPosition().toPoint();
        // Global coordinates stay valid while the window moves under the pointer. The offset is
        // counted from the previous event: a press at (100, 50) followed by moves to (103, 50) and
        // (108, 52) emits (3, 0) and (5, 2). Without moving the reference point the first step
        // would be counted twice.
        emit sigMove(now - m_lastDragPoint);
        m_lastDragPoint = now;
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}

// Shortens again from the full name, since a text already cut could not grow back when the header
// widens. The first name is set before the layout has given the label its size, so this also
// corrects that one.
void KQ_MainFrame_WPersonInfo::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWidget::resizeEvent(event);
    if (!m_fullName.isEmpty())
        m_nameLab->setText(elideTextToWidth(m_fullName, m_nameLab));
}
