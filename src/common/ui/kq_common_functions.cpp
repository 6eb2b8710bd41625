/*
 * Free helper functions for the user interface: style sheets, text for HTML and titles, mail
 * links, contact lookups and window placement. They keep no state; the services are asked for at
 * the time of the call, and a missing one gives a default answer instead of an error, mostly empty
 * or false. The contact functions build on one another: the fixed order of a record's numbers
 * decides which number is shown and which contact is found. A lookup goes from the exact account
 * to looser matches and stops at the first hit.
 */
#include "kq_common_functions.h"

#include <algorithm>

#include <QBrush>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QUrlQuery>
#include <QWidget>

#include "kq_common_serviceaccess.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"

// One byte becomes one character, so text beyond Latin-1 does not survive the reading. A file that
// cannot be opened gives a null string, the same to most callers as an empty file.
QString readTextFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    return QString::fromLatin1(bytes);
}

// An unreadable file gives an empty sheet, which takes away the one the widget had.
void applyQssFile(QString path, QWidget* w)
{
    if (w)
        w->setStyleSheet(readTextFile(path));
}

void ensureStyleSheet(QWidget* w)
{
    if (!w)
        return;
    QString sheet = w->styleSheet();
    if (sheet.isEmpty())
        sheet = QStringLiteral("{}");
    // Setting the same sheet again is not idle: Qt then polishes the widget anew, and selectors on
    // properties see the present values.
    w->setStyleSheet(sheet);
}

void repolishWidget(QWidget* w)
{
    if (!w)
        return;
    // A widget styled by an ancestor's sheet is polished again by its style; giving it a sheet of
    // its own ("{}") would cost one style per widget and makes Qt warn that "{}" does not parse.
    if (w->styleSheet().isEmpty()) {
        // Polishing again makes the style match its rules once more, for instance after a property
        // used in a selector changed. The update call then schedules the redraw.
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
        return;
    }
    ensureStyleSheet(w);
}

QPixmap makeRoundPixmap(QPixmap source)
{
    // Nothing to paint on or with: a picture that did not load stays empty.
    if (source.isNull())
        return {};
    QPixmap result(source.size());
    // A new pixmap has undefined contents; the corners outside the ellipse are never painted and
    // must be cleared here.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The ellipse fills the whole picture, so the result is a circle only for a square source. The
    // brush starts at the same origin, which keeps the picture's pixels in place.
    path.addEllipse(0, 0, source.width(), source.height());
    painter.fillPath(path, QBrush(source));
    painter.end();
    return result;
}

QString htmlEscape(QString text)
{
    // The ampersand goes first; later it would also change the entities just written, turning
    // "&lt;" into "&amp;lt;".
    text.replace(QLatin1String("&"), QLatin1String("&amp;"));
    text.replace(QLatin1String("<"), QLatin1String("&lt;"));
    text.replace(QLatin1String(">"), QLatin1String("&gt;"));
    text.replace(QLatin1String("\""), QLatin1String("&quot;"));
    text.replace(QLatin1String(" "), QLatin1String("&nbsp;"));
    return text;
}

QString htmlToolTip(QString text)
{
    // The paragraph tag makes Qt take the tip as rich text, so the entities are shown as
    // characters. An empty text stays empty, since a bare tag pair would count as a tip.
    return text.isEmpty() ? QString() : QStringLiteral("<p>") + htmlEscape(text) + QStringLiteral("</p>");
}

QString htmlToolTipLine(QString text)
{
    // The pre style keeps Qt from wrapping the tip, so a long text stays on its line.
    return text.isEmpty() ? QString() : QStringLiteral("<p style=\"white-space:pre\">") + htmlEscape(text) + QStringLiteral("</p>");
}

QString htmlUnescape(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Last: an ampersand restored earlier would make a literal "&nbsp;" of the user a blank.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString elideTitleText(QString text, int width)
{
    // The cut fits only a title drawn in this same font and size.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(18);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width, 0);
}

QString elideTextToWidth(QString text, QWidget* w)
{
    if (!w)
        return text;
    // Uses the width the widget has now, so the call belongs after its layout and again after a
    // resize.
    return w->fontMetrics().elidedText(text, Qt::ElideRight, w->width(), 0);
}

QString elideTextToWidget(QString text, QWidget* w)
{
    return elideTextToWidth(std::move(text), w);
}

QString stripTelPrefix(QString text)
{
    if (text.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        return text.mid(4);
    return text;
}

QString extractNumberFromUri(QString uri)
{
    // A "tel:" address is taken apart whatever its domain; others only when isOwnDomainAccount
    // agrees, which it also does while the own domain is unknown. "tel:123@x" gives "123"; a text
    // with neither prefix comes back unchanged.
    const QString tel = QStringLiteral("tel:");
    if (!uri.contains(tel) && !isOwnDomainAccount(uri))
        return uri;
    const QString prefix = uri.contains(tel) ? tel : QStringLiteral("sip:");
    const qsizetype at = uri.indexOf(prefix);
    if (at < 0)
        return uri;
    uri = uri.mid(at + prefix.size());
    const qsizetype domain = uri.indexOf(QLatin1Char('@'));
    if (domain >= 0)
        uri = uri.left(domain);
    return uri;
}

// ---- Mail ----

namespace {

// The addresses of a ";"-separated list, each percent-encoded, in the list's own shape: a
// trailing ";" stays. Addresses that could end the path or start a query or fragment are dropped.
QString encodedAddressList(const QString& list)
{
    QStringList kept;
    const QStringList parts = list.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString address = parts.at(i).trimmed();
        const bool last = i + 1 == parts.size();
        if (address.isEmpty()) {
            // An empty last part stands for the closing ";" and is kept so that join writes it
            // again: "a;b;" stays as it is, while "a;;b" becomes "a;b".
            if (last && !kept.isEmpty())
                kept.append(QString());
            continue;
        }
        if (address.contains(QLatin1Char('?')) || address.contains(QLatin1Char('&')) || address.contains(QLatin1Char('#'))
            || address.contains(QLatin1Char('\r')) || address.contains(QLatin1Char('\n')))
            continue;
        // The "@" is left unencoded.
        kept.append(QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
    }
    // Never null: an empty list still gives "cc=", not a bare "cc".
    return kept.isEmpty() ? QStringLiteral("") : kept.join(QLatin1Char(';'));
}

} // namespace

QUrl mailtoUrl(QString to, QString cc)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The addresses are already percent-encoded. The default mode would take their "%" literally
    // and encode it a second time.
    url.setPath(encodedAddressList(to), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("cc"), encodedAddressList(cc));
    url.setQuery(query);
    return url;
}

void openMailClient(QString to, QString cc)
{
    // The notice appears only when the desktop reports that nothing took the link; the call then
    // blocks until the box is closed.
    if (QDesktopServices::openUrl(mailtoUrl(to, cc)))
        return;
    // The client's own message box, with the one Cancel button this notice has.
    KQ_Common_TipsDialog box(settingBorderWidth(), QObject::tr("邮箱启动失败"), nullptr);
    box.setWindowTitle(QObject::tr("启动提示"));
    box.hideCertainButton();
    box.exec();
}

void sendMailToLists(QStringList to, QStringList cc)
{
    QString toText;
    // The closing ";" after the last address is intended to stay: encodedAddressList carries it
    // into the link.
    for (const QString& address : std::as_const(to))
        toText += address + QLatin1Char(';');
    QString ccText;
    for (const QString& address : std::as_const(cc))
        ccText += address + QLatin1Char(';');
    openMailClient(toText, ccText);
}

// ---- Contact records ----

namespace {

// This order is the priority for the functions below: mobile, company, home, other. The record's
// serviceNumber is not among them.
QStringList phoneNumbers(const XS_ContactData& data)
{
    return {data.mobileNumber, data.companyNumber, data.homeNumber, data.otherNumber};
}

} // namespace

QString firstPhoneNumber(XS_ContactData data)
{
    for (const QString& number : phoneNumbers(data)) {
        if (!number.isEmpty())
            return number;
    }
    return QString();
}

QString firstBundleNumber(XS_ContactData data)
{
    const XS_BasePresBundleSP bundle = KQ_Common_ServiceAccess::presBundle();
    if (!bundle)
        return QString();
    for (const QString& number : phoneNumbers(data)) {
        if (bundle->isServiceNumber(number))
            return number;
    }
    return QString();
}

// A number the bundle knows wins over an earlier one in the order that it does not know. Without
// such a number, or without a bundle, the first one filled in is taken.
QString contactPrimaryNumber(XS_ContactData data)
{
    const QString number = firstBundleNumber(data);
    return number.isEmpty() ? firstPhoneNumber(data) : number;
}

bool isSameContactData(XS_ContactData a, XS_ContactData b)
{
    // Compares field by field, so a field added to the record makes no difference until it is
    // added here.
    return a.serviceNumber == b.serviceNumber && a.mobileNumber == b.mobileNumber && a.companyNumber == b.companyNumber
        && a.homeNumber == b.homeNumber && a.otherNumber == b.otherNumber && a.name == b.name && a.email == b.email
        && a.department == b.department && a.title == b.title;
}

void showTipsDialog(int borderWidth, QString text)
{
    // Built without a parent and run with exec, so the caller waits until the user closes it.
    KQ_Common_TipsDialog dialog(borderWidth, text, nullptr);
    dialog.hideCancelButton();
    dialog.exec();
}

// ---- Numbers and accounts ----

QString normalizeNumber(QString number)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return QString();
    QString converted;
    // Zero means converted. Failure and a missing service both give an empty string, which callers
    // have to test for.
    if (service->convertServiceNum(number, converted) != 0)
        return QString();
    return converted;
}

bool numberContainsNumber(QString a, QString b)
{
    const QString second = normalizeNumber(b);
    // Needed because any string contains the empty one: a number that cannot be converted would
    // otherwise match everything.
    if (second.isEmpty())
        return false;
    return normalizeNumber(a).contains(second, Qt::CaseSensitive);
}

bool isOwnDomainAccount(QString account)
{
    // Answers true as long as the own domain cannot be told: no service, no own presence, or an
    // own address without "@".
    const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService();
    if (!presence)
        return true;
    const XS_PresMyPresenceSP mine = presence->getMyPresence();
    if (!mine)
        return true;
    const QString uri = mine->getMyData().uri;
    const qsizetype at = uri.indexOf(QLatin1Char('@'));
    if (at < 0)
        return true;
    // The compared part starts with the "@", and its case counts.
    return account.contains(uri.mid(at), Qt::CaseSensitive);
}

bool isBundleAccount(QString number)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return false;
    const XS_BasePresBundleSP bundle = KQ_Common_ServiceAccess::presBundle();
    if (!bundle)
        return false;
    // The bundle is asked about the service form of the number, not about the text as given.
    return bundle->isServiceNumber(service->toServiceNum(number));
}

QString contactServiceFormat(QString a, QString b)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return QString();
    // The service's answer may start with "tel:", which is not meant for display.
    return stripTelPrefix(service->formatNumber(a, b));
}

// ---- Contact lookups ----

void forEachPersonalContact(const std::function<bool(const XS_ContactSP&)>& fn)
{
    // Walks group by group. When fn returns false, the whole walk ends, not just the present
    // group. Repeats are not filtered out, so fn may see a contact again if it belongs to several
    // groups.
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    QStringList names;
    service->getGroupNames(names);
    for (const QString& name : std::as_const(names)) {
        XS_ContactGroupSP group;
        service->getGroup(group, name);
        if (!group)
            continue;
        QList<ZELQ_ULONG> ids;
        group->getMemberIds(ids);
        for (const ZELQ_ULONG id : std::as_const(ids)) {
            XS_ContactSP contact;
            group->getContact(contact, id);
            if (contact && !fn(contact))
                return;
        }
    }
}

QStringList contactGroupNamesInListOrder()
{
    QStringList names;
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->getGroupNames(names);
    // Plain string order, where case counts: "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

XS_ContactSP findContact(QString account)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service || account.isEmpty())
        return XS_ContactSP();
    // Tries the account as given, then its converted form, then a search by number. The later
    // steps run only while no id is found, so an exact match is never replaced by a looser one.
    ZELQ_ULONG id = service->findContactId(account);
    if (id == ZELQ_INVALID_ID) {
        QString converted;
        if (service->convertServiceNum(account, converted) == 0)
            id = service->findContactId(converted);
    }
    if (id == ZELQ_INVALID_ID) {
        id = service->findContactIdByNumber(account);
        if (id == ZELQ_INVALID_ID)
            return XS_ContactSP();
    }
    return service->getContact(id);
}

bool isContact(QString account)
{
    return !findContact(account).isNull();
}

XS_ContactSP findContactOfData(XS_ContactData data)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return XS_ContactSP();
    // The number known to the bundle is tried first, as given and converted. If it leads to no
    // contact, the search goes on with the first number filled in, which may be a different one.
    const QString bundleNumber = firstBundleNumber(data);
    if (!bundleNumber.isEmpty()) {
        ZELQ_ULONG id = service->findContactId(bundleNumber);
        QString converted;
        if (id == ZELQ_INVALID_ID && service->convertServiceNum(bundleNumber, converted) == 0)
            id = service->findContactId(converted);
        if (id != ZELQ_INVALID_ID)
            return service->getContact(id);
    }
    const QString phone = firstPhoneNumber(data);
    if (phone.isEmpty())
        return XS_ContactSP();
    // Here the number is not converted; the search by number follows directly.
    ZELQ_ULONG id = service->findContactId(phone);
    if (id == ZELQ_INVALID_ID)
        id = service->findContactIdByNumber(phone);
    if (id == ZELQ_INVALID_ID)
        return XS_ContactSP();
    return service->getContact(id);
}

bool isContactOfData(XS_ContactData data)
{
    return !findContactOfData(data).isNull();
}

// ---- Service capabilities ----

bool meetingServiceHasRight1()
{
    const XS_MeetingServiceSP service = KQ_Common_ServiceAccess::meetingService();
    // Media type 1 is required here, while meetingServiceHasRight2 accepts 1 or 2. Whoever has the
    // first right therefore has the second as well.
    return service && service->getMediaTypes().contains(1);
}

bool meetingServiceHasRight2()
{
    const XS_MeetingServiceSP service = KQ_Common_ServiceAccess::meetingService();
    if (!service)
        return false;
    const QVector<int> types = service->getMediaTypes();
    return types.contains(1) || types.contains(2);
}

bool imServiceFlag()
{
    const XS_ImServiceSP service = KQ_Common_ServiceAccess::imService();
    return service && service->isMessagingEnabled();
}

void moveToPoint(QWidget* w, int x, int y)
{
    if (!w)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The point (0, 0) stands for "no position" and centres the widget on the primary screen.
    if (x == 0 && y == 0) {
        w->move(desktop.x() + (desktop.width() - w->width()) / 2, desktop.y() + (desktop.height() - w->height()) / 2);
        return;
    }
    // Placed a little right of and below the point, if it then fits. On a 1024 x 768 screen at the
    // origin, a widget 300 wide and 200 high asked for (700, 100) goes to (720, 150) and ends at
    // 1020; for x = 710 it would end at 1030 and goes to (20, 20) instead. The widget needs its
    // final size before the call.
    const QPoint next(x + 20, y + 50);
    if (next.x() + w->width() <= desktop.x() + desktop.width() && next.y() + w->height() <= desktop.y() + desktop.height())
        w->move(next);
    else
        w->move(20, 20);
}

QLabel* plainTextLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // Keeps Qt from reading tags in the text as markup, which it would do by default for text that
    // looks like rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void widenWrappedLabel(QLabel* label, int widest)
{
    if (!label)
        return;
    // The font set by a style sheet holds only after polishing; measured earlier, the lines could
    // come out too narrow.
    label->ensurePolished();
    int needed = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        needed = qMax(needed, label->fontMetrics().horizontalAdvance(line));
    const QMargins margins = label->contentsMargins();
    needed += margins.left() + margins.right() + 2 * label->margin() + 1;
    // A text needing 180 at a widest of 300 gets 180; one needing 420 gets 300 and wraps. A
    // negative widest becomes 0, as a minimum width must not be negative.
    label->setMinimumWidth(qMax(0, qMin(needed, widest)));
}
