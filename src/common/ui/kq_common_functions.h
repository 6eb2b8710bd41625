#pragma once

#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "xs_contact.h"

class QLabel;
class QWidget;

// Shared helpers of the user-interface modules: style sheets, text, mail, numbers and contact
// lookups. They keep no state, run on the GUI thread, and fetch every service anew for each call.

// ---- Style sheets ----

// The whole content of a file (in practice a style sheet of the resources) as Latin-1 text;
// empty when the file cannot be read. Sheets are therefore kept in plain ASCII.
QString readTextFile(QString path);

// readTextFile(path) set as w's style sheet; an unreadable file leaves w with an empty sheet.
void applyQssFile(QString path, QWidget* w);

// Sets w's own sheet again ("{}" when it has none), so that the style polishes w anew and
// selectors on dynamic properties that just changed take effect.
void ensureStyleSheet(QWidget* w);

// To be called after one of w's dynamic properties changed: its own sheet is set again, or,
// without one, its style polishes it again (so selectors of an ancestor's sheet apply).
void repolishWidget(QWidget* w);

// ---- Pictures and text ----

// A label named for the style sheets that shows its text as plain text: what others write is
// never read as markup.
QLabel* plainTextLabel(QWidget* parent, const char* objectName);

// A word-wrapping label as wide as its text, up to the widest it may be: a layout gives such a
// label a narrow width of its own and breaks a text that would fit in the room beside it. Call
// again after its text changes.
void widenWrappedLabel(QLabel* label, int widest);

// The source cut to the ellipse inscribed in its rectangle (a circle for square sources), on a
// transparent pixmap of the same size: every circular avatar.
QPixmap makeRoundPixmap(QPixmap source);

// "&", "<", ">", the double quote and the blank as entities ("&amp;" first).
QString htmlEscape(QString text);
// The entities of htmlEscape back to their characters; "&amp;" last, so that a text holding a
// literal "&nbsp;" or "&lt;" survives htmlEscape followed by htmlUnescape.
QString htmlUnescape(QString text);
// Text from others as a tool tip: "<p>", htmlEscape(text), "</p>", so that it always reads as
// rich text and shows exactly as it stands; empty for an empty text.
QString htmlToolTip(QString text);
// The same kept on one line, as a plain tool tip is (a rich text tool tip wraps a line longer than
// about 20 characters): for short texts, a name.
QString htmlToolTipLine(QString text);

// The text elided at the right to the given pixel width, measured in "Microsoft YaHei" at 18 px.
QString elideTitleText(QString text, int width);

// The text elided at the right to w's current width, measured in w's own font. Two names, one body.
QString elideTextToWidth(QString text, QWidget* w);
QString elideTextToWidget(QString text, QWidget* w);

// The text after a leading "tel:" (any case); other texts unchanged.
QString stripTelPrefix(QString text);
// The number of a "tel:" address, or of a "sip:" address of the user's own domain (the part
// between the prefix and "@"); an address of another domain, or without the prefix, stays whole.
QString extractNumberFromUri(QString uri);

// ---- Windows ----

// Places a top-level window on the primary screen: (0, 0) centres it; any other point puts it 20 px
// right of and 50 px below that point when it fits on the screen there, else at (20, 20). New chat
// windows and contact details cascade with it from the previous one's position.
void moveToPoint(QWidget* w, int x, int y);

// ---- Mail ----

// The "mailto:" link of openMailClient: the addresses of to (the path) and cc (the query) split
// at ";", each percent-encoded; an address holding "?", "&", "#", CR or LF is dropped.
QUrl mailtoUrl(QString to, QString cc);
// Opens the mail program with the link; when the system cannot, an information box says so.
void openMailClient(QString to, QString cc);
// Every address followed by ";" (the last one too), then openMailClient.
void sendMailToLists(QStringList to, QStringList cc);

// ---- Contact records ----

// The first non-empty of the mobile, company, home and other numbers; empty when all are.
QString firstPhoneNumber(XS_ContactData data);
// The first of those four numbers that is an account of the service; empty when none is (or
// there is no presence bundle).
QString firstBundleNumber(XS_ContactData data);
// firstBundleNumber, else firstPhoneNumber.
QString contactPrimaryNumber(XS_ContactData data);
// Service number, the four phone numbers, name, e-mail, department and title equal as texts.
bool isSameContactData(XS_ContactData a, XS_ContactData b);
// A modal tips dialog without parent and without its Cancel button.
void showTipsDialog(int borderWidth, QString text);

// ---- Numbers and accounts ----

// The service's converted form of the number; empty when it does not convert (or without the
// contact service).
QString normalizeNumber(QString number);
// Whether the converted a contains the converted b. A b that does not convert is contained in
// nothing, so that numbers the service cannot read never match an arbitrary row.
bool numberContainsNumber(QString a, QString b);
// Whether the account lies in the user's own domain; true when the own record or its domain is
// not known.
bool isOwnDomainAccount(QString account);
// Whether the number, in account form, is an account of the service.
bool isBundleAccount(QString number);
// The service's display form of the two numbers without a "tel:" prefix; empty without the
// contact service.
QString contactServiceFormat(QString a, QString b);

// ---- Contact lookups (null when nothing is found or there is no contact service) ----

XS_ContactSP findContact(QString account);
bool isContact(QString account);
// By the record's numbers (an account number first), not by its own id or account.
XS_ContactSP findContactOfData(XS_ContactData data);
bool isContactOfData(XS_ContactData data);
// Hands every personal contact to fn, group by group in the service's order, until fn returns
// false; nothing without a contact service.
void forEachPersonalContact(const std::function<bool(const XS_ContactSP&)>& fn);
// The personal contact groups' names in the order the contact list shows them (ascending by code
// unit, the same in every language): every menu that offers the groups lists them so.
QStringList contactGroupNamesInListOrder();

// ---- Service capabilities ----

// The meeting service offers media type 1 (a video conference of the first kind).
bool meetingServiceHasRight1();
// The meeting service offers media type 1 or 2 (some video conference).
bool meetingServiceHasRight2();
// The IM service lets the user send messages.
bool imServiceFlag();
