/*
 * Builds the settings window and ties its page buttons, its pages, a companion frame window and
 * the password window together. The constructor creates the widgets first, then the pages, then
 * the signal connections, and places the window last, because the later steps use pointers set by
 * the earlier ones. A click on a page button sends its group id to slotWidgetChange, which uses it
 * as a stack index. Call signals reach the media page through slotCalling, while minimizing,
 * activating, moving and closing are passed to the frame as signals.
 */
#include "kq_setting_wmainwidget.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_wmessagebox.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wbasic.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wfilemanage.h"
#include "kq_setting_wmedia.h"
#include "kq_setting_wmeeting.h"
#include "kq_setting_wmsgnotify.h"
#include "kq_setting_wparentlabel.h"
#include "kq_setting_wpersonal.h"
#include "kq_setting_wrcspersonal.h"
#include "kq_setting_wsettingframe.h"
#include "kq_titlebutton.h"
#include "xs_call.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Where the page buttons draw their images.
const int kImageX = 23;
const int kImageY = 15;

} // namespace

KQ_Setting_WMainWidget::KQ_Setting_WMainWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KQ_Setting_WMainWidget"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/setting.qss")));
    setAttribute(Qt::WA_TranslucentBackground, false);
    buildWidgets();
    buildPages();

    setWindowTitle(tr("设置"));
    m_titile->setText(tr("设置"));
    m_btnPersonal->setText(tr("个人设置"));
    m_btnBasic->setText(tr("基本设置"));
    m_btnMsgNotify->setText(tr("消息提醒"));
    m_btnMedia->setText(tr("媒体设置"));
    m_btnMetting->setText(tr("会议模板"));
    m_btnFileManage->setText(tr("文件管理"));
    m_btnChangPsw->setText(tr("修改密码"));

    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_btnMin, &QPushButton::clicked, this, &KQ_Setting_WMainWidget::sigMinSize);
    connect(m_btnChangPsw, &QPushButton::clicked, this, &KQ_Setting_WMainWidget::slotModPsw);
    connect(m_btnGroup, &QButtonGroup::idClicked, this, &KQ_Setting_WMainWidget::slotWidgetChange);
    connect(m_flickerWidget, &KQ_Setting_WParentLabel::sigClicked, this, &KQ_Setting_WMainWidget::slotFlickerWidgetClicked);
    connect(this, &KQ_Setting_WMainWidget::sigMinSize, m_wsettingFrame, &QWidget::hide);
    connect(this, &KQ_Setting_WMainWidget::sigActivate, m_wsettingFrame, &QWidget::showNormal);
    connect(this, &KQ_Setting_WMainWidget::sigPosChanged, m_wsettingFrame, &KQ_Setting_WSettingFrame::slotMove);
    connect(this, &KQ_Setting_WMainWidget::sigClose, m_wsettingFrame, &QWidget::close);
    // Without a call service at this moment nothing is connected, and only the check in
    // slotWidgetChange asks about a call later.
    if (const XS_CallServiceSP calls = XS_CallFactory::getService()) {
        connect(calls.data(), &XS_CallService::sigCalling, this, &KQ_Setting_WMainWidget::slotCalling);
        connect(calls.data(), &XS_CallService::sigMakingCall, this, &KQ_Setting_WMainWidget::slotCalling);
    }
    placeWindow();
}

KQ_Setting_WMainWidget::~KQ_Setting_WMainWidget()
{
    // Destroying the frame by hand is compatible with parent ownership: a QObject takes itself off
    // its parent's child list, so it is not deleted a second time.
    delete m_wsettingFrame;
}

KQ_TitleButton* KQ_Setting_WMainWidget::newPageButton(const char* objectName, const char* image, bool withCheckedImage)
{
    auto* button = new KQ_TitleButton;
    button->setObjectName(QLatin1String(objectName));
    const QString prefix = QStringLiteral(":/image/setting/r-setting-frame-tree-") + QLatin1String(image);
    button->setIcons(prefix + QStringLiteral("-n.png"), withCheckedImage ? prefix + QStringLiteral("-f.png") : QString(), kImageX,
                     kImageY);
    if (withCheckedImage)
        button->setProperty("BtnType", QStringLiteral("TitleBtn"));
    return button;
}

QScrollArea* KQ_Setting_WMainWidget::newScrollArea(const char* objectName, QWidget* page)
{
    auto* area = new QScrollArea;
    area->setObjectName(QLatin1String(objectName));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical));
    // Lets the page follow the width of the viewport, which matters as the horizontal bar is
    // switched off.
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

void KQ_Setting_WMainWidget::buildWidgets()
{
    m_titleWidget = new KQ_Common_QssWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("m_titleWidget"));
    m_titleWidget->setAttribute(Qt::WA_TranslucentBackground, false);
    m_titile = newLabel(m_titleWidget, "m_titile");
    m_btnMin = newButton(m_titleWidget, "m_btnMin");
    m_btnClose = newButton(m_titleWidget, "m_btnClose");
    auto* titleButtons = new QHBoxLayout;
    titleButtons->setContentsMargins(0, 4, 4, 0);
    titleButtons->setSpacing(4);
    titleButtons->addWidget(m_btnMin);
    titleButtons->addWidget(m_btnClose);
    auto* titleRight = new QVBoxLayout;
    titleRight->setContentsMargins(0, 0, 0, 0);
    titleRight->setSpacing(4);
    titleRight->addLayout(titleButtons);
    titleRight->addStretch(1);
    auto* titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setContentsMargins(20, 0, 0, 0);
    titleLayout->setSpacing(0);
    titleLayout->addWidget(m_titile);
    titleLayout->addStretch(1);
    titleLayout->addLayout(titleRight);

    m_btnsWidget = new KQ_Common_QssWidget(this);
    m_btnsWidget->setObjectName(QStringLiteral("m_btnsWidget"));
    m_btnPersonal = newPageButton("m_btnPersonal", "Personal", true);
    m_btnBasic = newPageButton("m_btnBasic", "basic", true);
    m_btnMsgNotify = newPageButton("m_btnMsgNotify", "message", true);
    m_btnMedia = newPageButton("m_btnMedia", "media", true);
    m_btnMetting = newPageButton("m_btnMetting", "metting", true);
    m_btnFileManage = newPageButton("m_btnFileManage", "filemanagement", true);
    m_btnChangPsw = newPageButton("m_btnChangPsw", "password", false);
    auto* buttons = new QVBoxLayout(m_btnsWidget);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->setAlignment(Qt::AlignTop);
    m_btnGroup = new QButtonGroup(this);
    m_btnGroup->setExclusive(true);
    // The index here becomes the button's group id and must equal the Page value, because
    // slotWidgetChange uses the id to pick the page. m_btnMedia, for example, is entry 3, the same
    // as MediaPage.
    KQ_TitleButton* grouped[] = {m_btnPersonal, m_btnBasic, m_btnMsgNotify, m_btnMedia, m_btnMetting, m_btnFileManage};
    for (int id = 0; id < 6; ++id) {
        buttons->addWidget(grouped[id]);
        m_btnGroup->addButton(grouped[id], id);
    }
    // Kept out of the exclusive group, since it opens a window: a click on it leaves the current
    // page button checked and sends no page id.
    buttons->addWidget(m_btnChangPsw);
    m_btnPersonal->setChecked(true);
    // A hidden button keeps its group id, so the ids of the buttons after it still match their
    // pages.
    m_btnMetting->hide();
    m_btnChangPsw->hide();

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_btnsWidget);
    body->addWidget(m_stackedWidget, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_titleWidget);
    main->addLayout(body, 1);

    // Last, so that it lies on top of everything else.
    m_flickerWidget = new KQ_Setting_WParentLabel(this);
    m_flickerWidget->setObjectName(QStringLiteral("m_flickerWidget"));
    m_flickerWidget->setAutoFillBackground(true);
    m_flickerWidget->hide();

    m_wsettingFrame = new KQ_Setting_WSettingFrame(this);
    m_wsettingFrame->setObjectName(QStringLiteral("m_wsettingFrame"));
    m_wsettingFrame->show();
}

void KQ_Setting_WMainWidget::buildPages()
{
    QWidget* personal = nullptr;
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        qDebug() << "kqsetting is null";
    // Both classes fill the same slot as a plain QWidget; without a settings object the test fails
    // and KQ_Setting_WPersonal is used.
    if (setting && setting->isRcsVersion()) {
        personal = new KQ_Setting_WRcsPersonal;
        personal->setObjectName(QStringLiteral("m_wRcsPersonal"));
    } else {
        personal = new KQ_Setting_WPersonal;
        personal->setObjectName(QStringLiteral("m_wPersonal"));
    }
    auto* basic = new KQ_Setting_WBasic;
    basic->setObjectName(QStringLiteral("m_wBasic"));
    auto* notices = new KQ_Setting_WMsgNotify;
    notices->setObjectName(QStringLiteral("m_wMsgNotify"));
    auto* media = new KQ_Setting_WMedia;
    media->setObjectName(QStringLiteral("m_wMedia"));
    auto* meeting = new KQ_Setting_WMeeting;
    meeting->setObjectName(QStringLiteral("m_wmetting"));
    auto* files = new KQ_Setting_WFileManage;
    files->setObjectName(QStringLiteral("m_wFileManage"));

    // m_pages holds the pages themselves. For the first two the stack holds the scroll area around
    // them, so page(0) is not the widget the stack returns at index 0.
    m_pages[PersonalPage] = personal;
    m_pages[BasicPage] = basic;
    m_pages[NoticePage] = notices;
    m_pages[MediaPage] = media;
    m_pages[MeetingPage] = meeting;
    m_pages[FilePage] = files;

    m_stackedWidget->addWidget(newScrollArea("m_wPersonalScrollArea", personal));
    m_stackedWidget->addWidget(newScrollArea("m_wBasicScorllArea", basic));
    for (int page = NoticePage; page <= FilePage; ++page)
        m_stackedWidget->addWidget(m_pages[page]);
}

void KQ_Setting_WMainWidget::placeWindow()
{
    QRect available(0, 0, 1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    // On a 1920 by 1040 work area this gives (625, 280); without a screen the default rectangle
    // gives (177, 144).
    const QPoint pos(available.width() / 2 - 335, available.height() / 2 - 240);
    move(pos);
    // A direct call, since move() here emits no sigPosChanged to bring the frame along.
    m_wsettingFrame->slotMove(pos);
}

int KQ_Setting_WMainWidget::currentPage() const
{
    return m_stackedWidget->currentIndex();
}

QWidget* KQ_Setting_WMainWidget::page(int index) const
{
    return index >= 0 && index < 6 ? m_pages[index] : nullptr;
}

void KQ_Setting_WMainWidget::slotWidgetChange(int page)
{
    // PasswordPage is left out because it has no place in the stack; that value only checks its
    // button.
    if (page >= PersonalPage && page <= FilePage)
        m_stackedWidget->setCurrentIndex(page);
    switch (page) {
    case PersonalPage: m_btnPersonal->setChecked(true); break;
    case BasicPage: m_btnBasic->setChecked(true); break;
    case NoticePage: m_btnMsgNotify->setChecked(true); break;
    case MeetingPage: m_btnMetting->setChecked(true); break;
    case FilePage: m_btnFileManage->setChecked(true); break;
    case PasswordPage: m_btnChangPsw->setChecked(true); break;
    case MediaPage: {
        m_btnMedia->setChecked(true);
        const XS_CallServiceSP calls = XS_CallFactory::getService();
        // By now the page is current, and its showEvent may have started the device tests.
        // slotCalling(1) disables it and stops them before the message box blocks in exec().
        if (calls && calls->isInCall() != 0) {
            slotCalling(1);
            auto* box = new KQ_Common_WMessageBox(nullptr);
            box->setText(tr("您正在通话,请稍后再试！"));
            box->exec();
            delete box;
        }
        break;
    }
    default: break;
    }
}

void KQ_Setting_WMainWidget::slotCalling(ZELQ_BOOL calling)
{
    auto* media = static_cast<KQ_Setting_WMedia*>(m_pages[MediaPage]);
    // The enabled state has to change first: setCallActive(true) restarts the tests only on an
    // enabled page. Its argument is the reverse of calling, so a call passes false and stops the
    // tests. While another page is current, the media page's own hideEvent and showEvent take care
    // of stopping and starting.
    media->setEnabled(!calling);
    if (m_stackedWidget->currentIndex() == MediaPage)
        media->setCallActive(!calling);
}

void KQ_Setting_WMainWidget::slotModPsw()
{
    // One password window at a time: it deletes itself on closing, and slotExecWidgetDestroyed
    // then clears the pointer so that the next call builds a new one. While it is open, a call
    // only brings it back with showNormal.
    if (!m_changePsw) {
        m_changePsw = new KQ_Setting_WChangePsw(nullptr);
        m_changePsw->setAttribute(Qt::WA_DeleteOnClose);
        m_changePsw->setWindowFlags(m_changePsw->windowFlags() | Qt::WindowStaysOnTopHint);
        connect(m_changePsw, &QObject::destroyed, this, &KQ_Setting_WMainWidget::slotExecWidgetDestroyed);
        m_btnChangPsw->setChecked(false);
        m_guardedWidget = m_changePsw;
        // The overlay is in no layout, so it gets the window's size here and in resizeEvent.
        // raise() puts it above its siblings, where it takes the clicks meant for the pages.
        m_flickerWidget->resize(size());
        m_flickerWidget->raise();
        m_flickerWidget->show();
    }
    m_changePsw->showNormal();
}

void KQ_Setting_WMainWidget::slotFlickerWidgetClicked()
{
    if (m_guardedWidget && m_guardedWidget == m_changePsw) {
        m_changePsw->showNormal();
        m_changePsw->startFlicker();
    }
}

void KQ_Setting_WMainWidget::slotExecWidgetDestroyed(QObject* object)
{
    // destroyed comes from the QObject destructor, when the derived parts are gone, so the pointer
    // is only compared as an address.
    if (!object || object != m_guardedWidget)
        return;
    m_flickerWidget->hide();
    m_changePsw = nullptr;
    m_guardedWidget = nullptr;
}

bool KQ_Setting_WMainWidget::event(QEvent* event)
{
    // Activation brings back the frame that the minimize button hid. The base class does not get
    // this event.
    if (event->type() == QEvent::WindowActivate) {
        qDebug() << "KQ_Setting_WMainWidget::event" << "WindowActivate";
        emit sigActivate();
        event->accept();
        return false;
    }
    return KQ_Common_QssWidget::event(event);
}

void KQ_Setting_WMainWidget::closeEvent(QCloseEvent* event)
{
    emit sigClose();
    QWidget::closeEvent(event);
}

void KQ_Setting_WMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize event that arrives before buildWidgets has made the overlay finds it null.
    if (m_flickerWidget)
        m_flickerWidget->resize(width(), height());
}

void KQ_Setting_WMainWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Global coordinates measure the drag, as they do not shift when the window moves under
        // the mouse. The local position only records where the press began, in the same
        // coordinates as m_titleWidget's geometry.
        const QPoint global = event->globalPosition().toPoint();
        m_lastGlobalX = global.x();
        m_lastGlobalY = global.y();
        m_pressPos = event->position().toPoint();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Setting_WMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Both zero means that no left press is being tracked, the state mouseReleaseEvent restores.
    if ((event->buttons() & Qt::LeftButton) && (m_lastGlobalX != 0 || m_lastGlobalY != 0)) {
        const QPoint global = event->globalPosition().toPoint();
        const QPoint to = offsetWidgetPos(this, global.x() - m_lastGlobalX, global.y() - m_lastGlobalY);
        // Each step starts from the last event: a mouse going from 500 to 510 to 525 gives steps
        // of 10 and 15. Without this update the second step would be 25.
        m_lastGlobalX = global.x();
        m_lastGlobalY = global.y();
        // Only a drag that began on the title strip moves the window.
        if (m_titleWidget->geometry().contains(m_pressPos)) {
            move(to);
            emit sigPosChanged(to);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void KQ_Setting_WMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastGlobalX = 0;
    m_lastGlobalY = 0;
    KQ_Common_QssWidget::mouseReleaseEvent(event);
}
