#pragma once

#include "kq_model_etpcontactdata.h"
#include "xs_meeting.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class KQ_EtpContact_WEtpContact;
class KQ_Model_MeetingMemberModel;
class KQ_Model_UISetting;
class QWidget;

// Shared steps of the meeting windows.

// The template id of a conference booked without a template.
constexpr int kNoTemplate = 2147483647;
// The mark in a conference's subject before the id of the chat the conference was started from.
const QString kChatTag = QStringLiteral("0fxx1grr2");

// The meeting service's template manager; null without the service.
XS_MeetingTemplateManagerSP templateManager();

// The settings model when it exists (it is not created here).
QSharedPointer<KQ_Model_UISetting> meetingSettings();
// The settings model's web language ("en-US" or "zh-CN"); "zh-CN" without it.
QString meetingWebLanguage();
// The settings model's border width; 0 without it.
int meetingBorderWidth();
// A KQ_Meeting_wPrompt with the text, run modally, then released.
void showMeetingPrompt(const QString& text);
// A KQ_Common_TipsDialog with the text (its cancel button hidden unless withCancel), run modally
// and deleted; exec()'s result.
int showMeetingTips(const QString& text, bool withCancel);
// The enterprise-directory picker in the given mode (2: pick people), created without parent, run
// modally and deleted; the people chosen when it was accepted.
QList<KQ_Model_EtpContactData> pickDirectoryPeople(int mode);
// A new directory picker in mode 10 (child of parent, shown without being modal) in place of
// the one opened before, which is deleted.
KQ_EtpContact_WEtpContact* replaceContactPicker(KQ_EtpContact_WEtpContact* previous, QWidget* parent);
// Whether the conference service lists the user as present in that conference now.
bool meetingUserIsIn(const QString& conferenceId);
// Whether a conference in that state has not begun: only such a one is edited or cancelled.
bool meetingNotStarted(int state);
// Whether a conference in that state is offered for joining: it runs and the user is not in it
// already, whichever way they joined.
bool meetingJoinable(int state, const QString& conferenceId);
// Moves a top-level window to the middle of the desktop. A window never shown is polished and
// laid out first, so that it is centred by its real size from its first opening.
void centreOnDesktop(QWidget* window);
// The people chosen in the picker added to the member model (people listed already are skipped).
void addPickedContacts(KQ_EtpContact_WEtpContact* picker, KQ_Model_MeetingMemberModel* model);
