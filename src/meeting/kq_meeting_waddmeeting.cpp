/*
 * Collects a conference number and password and hands them to the conference service.
 * slotAddMeeting checks for a running call first, then for empty fields, and closes the window as
 * soon as the request is passed on. The result comes later through sigJoinResult, normally when
 * the window is already hidden, and reportJoinResult turns a failure into a prompt. Each way of
 * closing runs through reject, which empties both fields.
 */
#include "kq_meeting_waddmeeting.h"

#include "kq_common_functions.h"
#include "kq_meeting_formlayout.h"
#include "kq_meeting_functions.h"
#include "xs_call.h"
#include "xs_meeting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Meeting_WAddMeeting::KQ_Meeting_WAddMeeting(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_WAddMeeting"));
    // A parentless sub-window would not be a window of its own: a frameless dialog instead.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("加入会议"));

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    auto* title = new QLabel(tr("加入会议"), this);
    title->setObjectName(QStringLiteral("m_titleLabel"));
    m_editID = new QLineEdit(this);
    m_editID->setObjectName(QStringLiteral("m_editID"));
    m_editID->setPlaceholderText(tr("请输入会议ID"));
    m_editID->setTextMargins(40, 0, 0, 0);
    m_editPassword = new QLineEdit(this);
    m_editPassword->setObjectName(QStringLiteral("m_editPassword"));
    m_editPassword->setPlaceholderText(tr("请输入会议密码"));
    m_editPassword->setTextMargins(40, 0, 0, 0);
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_addMeeting = new QPushButton(tr("加入会议"), this);
    m_addMeeting->setObjectName(QStringLiteral("m_addMeeting"));
    // Focus given to the window itself goes on to the join button, not to the number field.
    setFocusProxy(m_addMeeting);

    QHBoxLayout* closeRow = formCloseRow(m_close);
    QHBoxLayout* titleRow = formRow();
    titleRow->setContentsMargins(20, 0, 0, 0);
    titleRow->addWidget(title);
    titleRow->addWidget(formSpacer("m_titleRightSpacer", this));
    auto* entries = new QVBoxLayout;
    entries->setSpacing(0);
    entries->setContentsMargins(70, 0, 70, 0);
    entries->addWidget(m_editID);
    entries->addSpacing(5);
    entries->addWidget(m_editPassword);
    entries->addSpacing(13);
    entries->addWidget(m_addMeeting);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addLayout(closeRow);
    layout->addLayout(titleRow);
    layout->addSpacing(24);
    layout->addLayout(entries);
    layout->addSpacing(20);

    connect(m_close, &QPushButton::clicked, this, &KQ_Meeting_WAddMeeting::slotClose);
    connect(m_addMeeting, &QPushButton::clicked, this, &KQ_Meeting_WAddMeeting::slotAddMeeting);
    // The connection lasts as long as the window object, hidden or not, so a result that arrives
    // after slotAddMeeting has closed the window is still reported.
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        connect(service.data(), &XS_MeetingService::sigJoinResult, this, &KQ_Meeting_WAddMeeting::slotJoinResult);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_waddmeeting.qss")));
    m_addMeeting->setFocus();
}

KQ_Meeting_WAddMeeting::~KQ_Meeting_WAddMeeting() = default;

void KQ_Meeting_WAddMeeting::slotAddMeeting()
{
    const XS_CallServiceSP calls = XS_CallFactory::getService();
    if (calls && calls->isInCall()) {
        showMeetingPrompt(tr("您正在通话中。。。"));
        return;
    }
    const QString number = m_editID->text();
    const QString password = m_editPassword->text();
    // The text is tested and sent as typed, without trimming: a field that holds only blanks
    // counts as filled. Both prompts leave the window open with its fields untouched.
    if (number.isEmpty()) {
        showMeetingPrompt(tr("请填写会议ID"));
        return;
    }
    if (password.isEmpty()) {
        showMeetingPrompt(tr("请填写会议密码"));
        return;
    }
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        service->joinConference(number, password, 0);
    // Closes without waiting for the result. number and password are local copies, taken before
    // reject clears the fields.
    slotClose();
}

void KQ_Meeting_WAddMeeting::slotJoinResult(ZELQ_INT result, ZELQ_INT error)
{
    reportJoinResult(result, error);
}

// Only result 1 produces a prompt; any other value passes silently. Being static, it needs no
// window and touches no field.
void KQ_Meeting_WAddMeeting::reportJoinResult(ZELQ_INT result, ZELQ_INT error)
{
    Q_UNUSED(error)
    if (result == 1)
        showMeetingPrompt(tr("加入会议失败"));
}

void KQ_Meeting_WAddMeeting::reject()
{
    // Escape and the window manager's close end here too: every close leaves the fields empty.
    m_editID->clear();
    // Cleared before the base class ends the dialog, so whoever reacts to its closing already
    // finds empty fields.
    m_editPassword->clear();
    KQ_Common_QssDialog::reject();
}

void KQ_Meeting_WAddMeeting::slotClose()
{
    reject();
}
