/*
 * Helpers that the meeting windows share: access to services and settings with fallbacks when they
 * are absent, modal dialogs, contact picking, window placement and conference state checks. The
 * lookups are repeated on each call and nothing is cached, so a service or settings object that
 * appears later is picked up. Functions that open a modal dialog return only after it closes.
 */
#include "kq_meeting_functions.h"

#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_meeting_wprompt.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"
#include "xs_meeting.h"

#include <QGuiApplication>
#include <QScreen>


XS_MeetingTemplateManagerSP templateManager()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    return service ? service->getTemplateManager() : XS_MeetingTemplateManagerSP();
}

QSharedPointer<KQ_Model_UISetting> meetingSettings()
{
    // The cast gives null both when no instance is found and when the instance is of another type,
    // so callers test the result.
    return qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

QString meetingWebLanguage()
{
    const QSharedPointer<KQ_Model_UISetting> settings = meetingSettings();
    return settings ? settings->getWebLanguage() : QStringLiteral("zh-CN");
}

int meetingBorderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> settings = meetingSettings();
    return settings ? settings->getBorderWidth() : 0;
}

void showMeetingPrompt(const QString& text)
{
    auto* prompt = new KQ_Meeting_wPrompt();
    prompt->setText(text);
    prompt->exec();
    prompt->deleteLater();
}

int showMeetingTips(const QString& text, bool withCancel)
{
    auto* tips = new KQ_Common_TipsDialog(meetingBorderWidth(), text);
    if (!withCancel)
        tips->hideCancelButton();
    const int result = tips->exec();
    delete tips;
    return result;
}

QList<KQ_Model_EtpContactData> pickDirectoryPeople(int mode)
{
    QList<KQ_Model_EtpContactData> chosen;
    auto* picker = new KQ_EtpContact_WEtpContact(mode, nullptr);
    // The choice has to be read before the picker is deleted; when the dialog is not accepted, the
    // list stays empty.
    if (picker->exec() == QDialog::Accepted)
        picker->slotResultDataList(chosen);
    delete picker;
    return chosen;
}

KQ_EtpContact_WEtpContact* replaceContactPicker(KQ_EtpContact_WEtpContact* previous, QWidget* parent)
{
    // The pointer passed in is dead after this, so the caller must store the returned one in its
    // place. A null previous is fine for the first opening.
    delete previous;
    auto* picker = new KQ_EtpContact_WEtpContact(10, parent);
    picker->show();
    return picker;
}

void addPickedContacts(KQ_EtpContact_WEtpContact* picker, KQ_Model_MeetingMemberModel* model)
{
    if (!picker || !model)
        return;
    QList<KQ_Model_EtpContactData> chosen;
    picker->slotResultDataList(chosen);
    if (!chosen.isEmpty())
        model->addContactMembers(chosen);
}

void centreOnDesktop(QWidget* window)
{
    // Style sheet sizes apply only after polishing, so this comes before adjustSize(), and both
    // come before the size is used below.
    window->ensurePolished();
    window->adjustSize();
    const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    // The desktop's own offset counts: an available area starting at x 60 and 1860 wide puts an
    // 800 wide window at 60 + 930 - 400 = 590.
    window->move(desktop.x() + desktop.width() / 2 - window->width() / 2, desktop.y() + desktop.height() / 2 - window->height() / 2);
}

bool meetingNotStarted(int state)
{
    return state == EN_MEETING_STATE_NOT_STARTED || state == EN_MEETING_STATE_NOT_STARTED1;
}

bool meetingJoinable(int state, const QString& conferenceId)
{
    return state == EN_MEETING_STATE_RUNNING && !meetingUserIsIn(conferenceId);
}

bool meetingUserIsIn(const QString& conferenceId)
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP schedule = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    // An empty id is not looked up; it leaves the conference null, and the answer is then false.
    const XS_MeetingScheduledConfSP conference = schedule && !conferenceId.isEmpty() ? schedule->getConf(conferenceId) : XS_MeetingScheduledConfSP();
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!conference || !contacts)
        return false;
    XS_ContactData own;
    contacts->getMyContactData(own);
    for (const XS_MeetingManagePartInfo& part : conference->getParticipants()) {
        // The user may be listed under either number. The empty checks matter: without them, a
        // user with no service number would match a participant whose number is empty.
        const bool me = (!own.number.isEmpty() && part.number == own.number) || (!own.serviceNumber.isEmpty() && part.number == own.serviceNumber);
        // An entry of the user in another state does not end the search, since a later one may be
        // in state 1.
        if (me && part.state == 1)
            return true;
    }
    return false;
}
