#pragma once

#include "imparam.h"
#include "xs_group.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QTextEdit;
class QValidator;
class QObject;

// Helpers the group windows share.

// The text cut at the right to the width, measured in "Microsoft YaHei" at the pixel size.
QString elideTitleTextAtSize(QString text, int width, int pixelSize);

// The validator of group names: any text without the 25 characters [ ] , ` ~ ! @ # $ ^ + * & \ / ? :
// < > ( ) ' ; = and the double quote; control characters and bidirectional controls are dropped
// (KQ_Common_NameValidator).
QValidator* newGroupNameValidator(QObject* parent);

// Keeps the edit's plain text at most `limit` characters: the characters just typed or pasted
// (those ending at the cursor) go, never more than stand before the cursor; what is still over
// the limit is cut from the end.
void cutTextAtCursor(QTextEdit* edit, int limit);

// The text without its line breaks (group names, summaries and announcements are one line).
QString withoutNewlines(QString text);

// The directory picker's group mode.
constexpr int kPickerMode = 6;

// The group object of the id; null without the service, the id or the object.
XS_GroupSP groupObjectOf(const QString& groupId);

namespace KQ_Group_Actions {

// A chat or call request for the fixed group (chat kind 2, window mode 1).
QSharedPointer<IMParam> groupChat(const QString& groupId, int mediaRequest);
// A conference with the group's members (media 1 or 2 video, 4 data sharing), by the meetings
// controller when it is there.
void scheduleConference(int mediaType, const QString& groupId);
// The video media type the meeting service offers: 1 when it has type 1, else 2.
int videoMediaType();
// Mail to the e-mail addresses of the group chat's members.
void mailMembers(const QString& groupId);

} // namespace KQ_Group_Actions
