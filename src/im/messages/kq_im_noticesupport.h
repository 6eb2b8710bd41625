#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class KQ_Common_QssWidget;
class QLabel;
class QTimer;
class QVBoxLayout;
class QWidget;
class XS_ImMessage;
class XS_ImSystem;

// What the arrival notices and the system-message rows share: the close timer of the notices,
// the system chat's message of an id, and the fields of a group-verification message.
struct KQ_IM_NoticeSupport
{
    // Stops and deletes the running timer (old may be null) and starts a new one owned by the
    // notice whose time-out closes it, running from when the notice shows unless the pointer rests
    // on it; the new timer.
    static QTimer* restartCloseTimer(QWidget* notice, QTimer* old, int ms);
    // The message of that global id in the IM service's system chat when it is a system message
    // (type 7); null without service, chat or message, or for another type.
    static QSharedPointer<XS_ImSystem> systemMessage(const QString& globalMsgId);
    // The fields of a group-verification content, split at "||" keeping empty fields. Servers may
    // send fewer fields than a kind uses: read them with value(i), missing ones are empty.
    static QStringList verificationFields(const QString& content);

    // The frame of a system-message row: the panel "m_midWidget" filling the row, its column with
    // the given margins and no spacing, and at the top of it the kind label "m_labelType", a
    // stretch and the time "m_labelTime". The column, for the row's own content below.
    struct RowFrame
    {
        KQ_Common_QssWidget* panel = nullptr;
        QVBoxLayout* column = nullptr;
        QLabel* type = nullptr;
        QLabel* time = nullptr;
    };
    static RowFrame rowFrame(QWidget* row, int left, int top, int right, int bottom);

    // The text of a text message or IP SMS; empty for other kinds.
    static QString messageText(const QSharedPointer<XS_ImMessage>& message);
    // A toast's line: the text as the message's bubble shows it, before the style marker, never
    // read as markup (KQ_Common_MessageHtml::bodyOf).
    static QString toastLine(const QString& text);
    // A card not received yet (state 0) is fetched into the received-files folder under the
    // offered name's plain file part (KQ_IM_ReceivedFile).
    static void receiveCard(const QSharedPointer<XS_ImMessage>& message);
};
