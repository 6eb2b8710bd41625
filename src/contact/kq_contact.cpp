/*
 * Connects the rest of the client to the personal contacts through one shared object. The
 * constructor links its signals to the view factory at once but leaves the hover cards to later
 * start-up work, so a row that looks up a card before then finds none and shows nothing. Detail
 * windows have two records: the widget manager finds a window by its account key, and
 * m_detailWindows keeps the order of opening, from which the next window gets its position. The
 * remark-name dialog built here serves both this object's slot and the rows of the contact list.
 */
#include "kq_contact.h"

#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_startupwork.h"
#include "kq_common_wdetail.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_winputtextdlg.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_wcontactcard.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcustomcontactcard.h"
#include "kq_contact_wuserdefcard.h"
#include "kq_model_uisetting.h"
#include "xs_presence.h"

#include <QDialog>

KQ_Contact::KQ_Contact(QObject* parent)
    : QObject(parent)
{
    // The cards are first needed when a row is hovered after sign-in: at start-up they are made
    // once the login window is up.
    KQ_Common_StartupWork::later(this, [this] { setUpCards(); });

    const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance();
    KQ_Common_MVDFactory::registerObject(QStringLiteral("contactViewFactory"), factory);
    // The factory passes these on to the contact tree once the page exists.
    connect(this, qOverload<XS_ContactData, QString>(&KQ_Contact::sigAddContact), factory.data(),
            &KQ_Contact_ContactViewFactory::sigAddContact);
    connect(this, &KQ_Contact::sigMoveContact, factory.data(), &KQ_Contact_ContactViewFactory::sigMoveContact);
    connect(this, &KQ_Contact::sigDeleteContact, factory.data(), &KQ_Contact_ContactViewFactory::sigDeleteContact);
    connect(this, qOverload<XS_ContactData, QString>(&KQ_Contact::sigUpdateContact), factory.data(),
            &KQ_Contact_ContactViewFactory::sigUpdateContact);
    connect(this, &KQ_Contact::sigUpdateGroupInfo, factory.data(), &KQ_Contact_ContactViewFactory::sigUpdateGroupInfo);

    // The service is looked up once, here; without one this object routes no subscription request
    // to slotPresAddReq.
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
        connect(presence.data(), &XS_PresenceService::sigPresAddReq, this, &KQ_Contact::slotPresAddReq);
}

// The names given to addWidget are a contract: the contact rows fetch "contactCard" and
// "KQ_Contact_WUserDefCard" by these strings, so a changed name must change there too.
void KQ_Contact::setUpCards()
{
    const QSharedPointer<KQ_Common_WidgetMgr> widgets = KQ_Common_WidgetMgr::getInstance();
    // Shown and hidden once so that the first hover shows a laid-out card.
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    card->layOutAhead();
    // sigShowIM has two overloads; the cards feed the one without the multi-chat parameter.
    connect(card.data(), &KQ_Contact_WContactCard::sigConContact, this, qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM));
    widgets->addWidget(QStringLiteral("contactCard"), card);
    widgets->addWidget(QStringLiteral("KQ_Contact_WUserDefCard"), KQ_Contact_WUserDefCard::getInstance());
    const QSharedPointer<KQ_Contact_WCustomContactCard> custom = KQ_Contact_WCustomContactCard::getInstance();
    custom->layOutAhead();
    connect(custom.data(), &KQ_Contact_WCustomContactCard::sigConContact, this,
            qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM));
    widgets->addWidget(QStringLiteral("customContactCard"), custom);
}

KQ_Contact::~KQ_Contact() = default;

QSharedPointer<KQ_Contact> KQ_Contact::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Contact>();
}

QList<QWidget*> KQ_Contact::openDetailWindows() const
{
    QList<QWidget*> open;
    // A QPointer turns null when its window is destroyed, so such entries are passed over. A
    // window that is merely hidden still counts as open.
    for (const QPointer<QWidget>& window : m_detailWindows) {
        if (window)
            open.append(window);
    }
    return open;
}

void KQ_Contact::slotShowContactDetail(QString serviceNum)
{
    if (serviceNum.isEmpty())
        return;
    // The key makes one window per account: "1001" gives "contact_1001", and a second request for
    // 1001 finds the first window below.
    const QString key = QStringLiteral("contact_") + serviceNum;
    const QSharedPointer<QObject> found = KQ_Common_WidgetMgr::getInstance()->getWidget(key);
    // The cast gives null for a missing entry as well as for another type, so both go on to make a
    // new window.
    if (auto* detail = qobject_cast<KQ_Common_WDetail*>(found.data())) {
        detail->updateContent();
        // show() alone would leave a minimised window minimised.
        if (detail->isMinimized())
            detail->showNormal();
        else
            detail->show();
        // Asked for again, it comes in front of the other detail windows.
        detail->raise();
        detail->activateWindow();
        return;
    }
    auto* detail = new KQ_Contact_WContactDetail_RCS(serviceNum);
    KQ_Common_WidgetMgr::getInstance()->addWidget(key, detail);
    connect(detail, &QObject::destroyed, this, &KQ_Contact::slotWDetailClosed);
    detail->activateWindow();
    // Read before the new window is appended, so the last entry is the window opened before it. If
    // that one stands at (200, 120), showAtPosition gets 200, 120; with none open it gets 0, 0.
    const QList<QWidget*> open = openDetailWindows();
    if (open.isEmpty())
        detail->showAtPosition(0, 0);
    else
        detail->showAtPosition(open.last()->x(), open.last()->y());
    detail->show();
    m_detailWindows.append(detail);
}

// The caller runs the dialog and deletes it afterwards, as slotSetNickName does.
KQ_Common_WInputTextDlg* KQ_Contact::makeRemarkNameDialog(const QString& remarkName)
{
    auto* dialog = new KQ_Common_WInputTextDlg(settingBorderWidth(), tr("设置备注名"), QString());
    dialog->setPlaceholderText(tr("输入备注名"));
    dialog->setMaxLength(20);
    if (!remarkName.isEmpty()) {
        dialog->setText(remarkName);
        dialog->selectAll();
    }
    return dialog;
}

void KQ_Contact::slotSetNickName(QString seviceNumber)
{
    const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
    if (!service)
        return;
    const XS_PresContactPresenceSP presence = service->getPresence(seviceNumber);
    if (!presence)
        return;
    KQ_Common_WInputTextDlg* dialog = makeRemarkNameDialog(presence->getData().remarkName);
    // The answer (sigSetRemarksNameRst) is not awaited: the presence record shows the name.
    if (dialog->exec() == 1)
        presence->setRemarksName(dialog->text());
    delete dialog;
}

void KQ_Contact::slotPresAddReq(QString serviceNum)
{
    if (const XS_PresenceServiceSP service = XS_PresenceFactory::getService())
        service->acceptAddRequest(serviceNum);
}

void KQ_Contact::slotWDetailClosed(QObject* window)
{
    // Qt clears QPointers before it emits destroyed(), so the entry of the closing window is
    // normally found by the null test, not by its address. Other dead entries go in the same pass.
    m_detailWindows.removeIf([window](const QPointer<QWidget>& each) { return !each || each.data() == window; });
}
