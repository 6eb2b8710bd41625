/*
 * Wires the application's modules together at run time from a fixed list of numbered
 * signal-to-receiver rows. The caller names a range of row numbers and supplies a function that
 * turns an end's name into an object; both ends of a row are looked up, and the row's kind then
 * decides how they are connected. Signatures are plain text, so a misspelt one shows up as a
 * failed row at run time, not as a compile error. A row that cannot be connected does not stop the
 * rest: its number goes into the skipped or failed list of the result. The order of the list
 * matters, because Qt calls the receivers of one signal in the order they were connected.
 */
#include "kq_app_connectiontable.h"

#include "kq_app_recordaccountadapter.h"

#include <QDebug>
#include <QMetaObject>
#include <QObject>

// These three names do not come from the instance registry: KQ_App::connectionEnd compares a name
// with them first and answers with an object it reaches itself.
const char* const KQ_App_ConnectionTable::kApp = "KQ_App";
const char* const KQ_App_ConnectionTable::kConference = "KQ_Conference";
// Resolves to null when the running application object is not a KQ_Application; row 22 is then
// skipped.
const char* const KQ_App_ConnectionTable::kApplication = "KQ_Application";

namespace {

using Table = KQ_App_ConnectionTable;

// The names below are the keys under which the controllers are found in the instance registry, so
// each must match the registered name exactly. A mismatch finds no object, and the rows using it
// count as skipped, not failed.
const char* const Login = "KQ_Login";
const char* const MainFrame = "KQ_MainFrame";
const char* const Contact = "KQ_Contact";
const char* const Meeting = "KQ_Meeting";
const char* const IM = "KQ_IM";
const char* const Search = "KQ_Search";
const char* const EtpContact = "KQ_EtpContact";
const char* const Setting = "KQ_Setting";
const char* const History = "KQ_History";
const char* const Web = "KQ_Web";
const char* const Recent = "KQ_Recent";
const char* const Group = "KQ_Group";

// Rows are connected in the order they stand here; the number only selects them and labels them in
// the log. Order counts where a signal has several receivers: on sigExit, row 8 lets the login
// controller act before row 9 ends the event loop. Relays lead into the same chain: sigExit of the
// settings controller (row 65) makes the main window emit its own sigExit, which runs rows 8 and
// 9. The full signature picks between overloads, as in rows 35 and 36, where one signal name leads
// to two different targets.
QList<Table::Row> makeRows()
{
    const char* const App = Table::kApp;
    const char* const Conference = Table::kConference;
    const char* const Application = Table::kApplication;
    // With both ends on one thread, a plain slot runs inside the emit, before the emitting code
    // continues.
    const auto S = Table::Slot;
    // A queued slot runs later, from the receiver's event loop, after the code that emitted the
    // signal has returned to it.
    const auto Q = Table::QueuedSlot;
    const auto R = Table::Relay;
    return {
        {1, Login, "sigLoginFinish(int)", MainFrame, "slotLoginFinish(int)", S},
        {2, Login, "sigShowMainFrame()", MainFrame, "slotShowMainFrame()", S},
        {3, Login, "sigLoginFinish(int)", Setting, "slotLoginFinish(int)", S},
        {4, Login, "sigShowWabout()", Setting, "slotShowWabout()", S},
        {5, Login, "sigShowServiceset()", Setting, "slotShowServiceset()", S},
        {6, MainFrame, "sigLogout()", Login, "slotLogout()", S},
        // The restart waits for the login controller's logout (row 6) and the current event.
        {7, MainFrame, "sigLogout()", App, "slotLogout()", Q},
        {8, MainFrame, "sigExit()", Login, "slotExit()", S},
        {9, MainFrame, "sigExit()", App, "slotExit()", S},
        {10, MainFrame, "sigShowLogin()", Login, "slotShowLogin()", S},
        {11, MainFrame, "sigMakeCall(QString)", IM, "slotMakeCall(QString)", S},
        {12, MainFrame, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        {13, MainFrame, "sigOpenUrl(QString,QString,bool,QWidget*)", Web, "slotOpenUrl(QString,QString,bool,QWidget*)", S},
        {14, MainFrame, "sigCheckUpgrade()", Setting, "slotCheckUpgrade()", S},
        {15, MainFrame, "sigUserCheckUpdate()", Setting, "slotUserCheckUpdate()", S},
        {16, MainFrame, "sigShowMyInfo(QString)", Contact, "slotShowContactDetail(QString)", S},
        {17, MainFrame, "sigShowCopyRightWidget()", Setting, "slotShowCopyRightWidget()", S},
        {18, MainFrame, "sigJoinMeetingFromEmail(QString,QString)", Meeting, "slotJoinMeettingFromEmail(QString,QString)", S},
        {19, MainFrame, "sigShowSetting(int)", Setting, "slotShowSetting(int)", S},
        {20, MainFrame, "sigChangePsw()", Setting, "slotChangePsw()", S},
        {21, MainFrame, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {22, Application, "sigNewMeeting(QString)", MainFrame, "slotNewMeeting(QString)", S},
        {23, Contact, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {24, Contact, "sigShowIM(QSharedPointer<IMParam>,IMMultiParamSP)", IM, "slotShowIM(QSharedPointer<IMParam>,IMMultiParamSP)", S},
        {25, Contact, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        {26, Contact, "sigMakeCall(QString)", IM, "slotMakeCall(QString)", S},
        {27, Contact, "sigMeetingCall(int,QString,QStringList)", Meeting, "slotMutiToConference(int,QString,QStringList)", S},
        {28, Contact, "sigDataShare(QString)", Meeting, "slotSingleModeToDataConference(QString)", S},
        {29, Contact, "sigUpdateContact(QString)", Recent, "sigUpdateContact(QString)", R},
        {30, Recent, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {31, Recent, "sigMakeCall(QString)", IM, "slotMakeCall(QString)", S},
        {32, Recent, "sigShowSystemMsg()", IM, "slotShowSystemMsg()", S},
        {33, Recent, "sigSetNickName(QString)", Contact, "slotSetNickName(QString)", S},
        {34, Recent, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        {35, Recent, "sigAddStrContact(QString)", Contact, "sigAddStrContact(QString)", R},
        {36, Recent, "sigAddStrContact(XS_ContactData)", Contact, "sigCreateContact(XS_ContactData)", R},
        {37, Recent, "sigAddContact(XS_ContactData,QString)", Contact, "sigAddContact(XS_ContactData,QString)", R},
        {38, IM, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        {39, IM, "sigAcceptConferenceCall(ZELQ_ULONG)", Conference, "slotAcceptCall(ZELQ_ULONG)", Q},
        {40, IM, "sigRejectConferenceCall(ZELQ_ULONG)", Conference, "slotRejectCall(ZELQ_ULONG)", Q},
        {41, IM, "sigFromCallTwoToThree(ZELQ_ULONG)", Conference, "slotFromCallTwoToThree(ZELQ_ULONG)", Q},
        {42, IM, "sigAudioToMeeting(ZELQ_ULONG)", Conference, "slotFromCall(ZELQ_ULONG)", S},
        {43, IM, "sigAddContact(XS_ContactData,QString)", Contact, "sigAddContact(XS_ContactData,QString)", R},
        {44, IM, "sigShowMyInfo(QString)", Contact, "slotShowContactDetail(QString)", S},
        {45, IM, "sigTransferEtpContact(int)", EtpContact, "slotTransferEtpContact(int)", S},
        {46, EtpContact, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {47, EtpContact, "sigShowIM(QSharedPointer<IMParam>,IMMultiParamSP)", IM, "slotShowIM(QSharedPointer<IMParam>,IMMultiParamSP)", S},
        {48, EtpContact, "sigAddContact(XS_ContactData,QString)", Contact, "sigAddContact(XS_ContactData,QString)", R},
        {49, EtpContact, "sigAddContact(QList<XS_ContactData>,QString)", Contact, "sigAddContact(QList<XS_ContactData>,QString)", R},
        {50, EtpContact, "sigMutiToConference(int,QString,QStringList)", Meeting, "slotMutiToConference(int,QString,QStringList)", S},
        {51, Contact, "sigEtpContactList()", EtpContact, "slotEtpContactList()", S},
        {52, MainFrame, "sigEtpContactList()", EtpContact, "slotEtpContactList()", S},
        {53, EtpContact, "sigDataShare(QString)", Meeting, "slotSingleModeToDataConference(QString)", S},
        {54, Search, "sigSingleToDataConference(QString)", Meeting, "slotSingleModeToDataConference(QString)", S},
        {55, Search, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        {56, Setting, "sigDownloadPause()", Web, "sigDownloadPause()", R},
        {57, Setting, "sigDownloadContinue()", Web, "sigDownloadContinue()", R},
        {58, Setting, "sigDownloadCancel()", Web, "slotDownloadCancel()", S},
        {59, Setting, "sigUpgrade(QString)", Web, "slotUpgrade(QString)", S},
        {60, Setting, "sigTemplateInfo(bool,XS_MeetingTemplateInfo)", Meeting, "slotShowTemplateDetail(bool,XS_MeetingTemplateInfo)", S},
        {61, Setting, "sigCreateTemplate()", Meeting, "slotCreateTemplate()", S},
        {62, Setting, "sigRefreshTemplate()", Meeting, "slotRefreshTemplate()", S},
        {63, Setting, "sigAbstractMessage()", IM, "slotClickLogo()", S},
        {64, Setting, "sigAbstractMessage()", MainFrame, "slotBringWindowToTop()", S},
        {65, Setting, "sigExit()", MainFrame, "sigExit()", R},
        {66, Setting, "sigForceUpgrade()", MainFrame, "sigForceUpgrade()", R},
        {67, Setting, "sigForceUpgrade()", Login, "slotForceUpgrade()", S},
        {68, Web, "sigdownloadProgress(qint64,qint64)", Setting, "sigdownloadProgress(qint64,qint64)", R},
        {69, Web, "sigDownSpeed(QString)", Setting, "sigDownSpeed(QString)", R},
        {70, Web, "sigDownloadFinished()", Setting, "sigDownloadFinished()", R},
        {71, Web, "sigCloseApp()", MainFrame, "sigExit()", R},
        {72, History, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {73, History, "sigMeetingInfo(XS_MeetingScheduledConfSP)", Meeting, "slotShowHistoryDetail(XS_MeetingScheduledConfSP)", S},
        // The group controller's requests.
        {74, Group, "sigShowIM(QSharedPointer<IMParam>)", IM, "slotShowIM(QSharedPointer<IMParam>)", S},
        {75, Group, "sigLookPersonInfo(QString)", Contact, "slotShowContactDetail(QString)", S},
        {76, Group, "sigShowHistory(QString)", History, "slotShowHistory(QString)", S},
        // A directory entry's details: the contact controller shows a person by account.
        {77, EtpContact, "sigShowContactDetail(XS_ContactData)", Contact, "slotShowContactDetail(QString)", Table::RecordAccount},
        // A failed upgrade transfer reaches the download dialog, which offers another try.
        {78, Web, "sigDownloadFailed()", Setting, "sigDownloadFailed()", R},
    };
}

} // namespace

const QList<KQ_App_ConnectionTable::Row>& KQ_App_ConnectionTable::rows()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const QList<Row> table = makeRows();
    return table;
}

// Both ends must be non-null; connectRows checks this first. Returns false when Qt refuses the
// connection, for example because a signature is unknown or the arguments do not match. Qt drops a
// connection by itself when either object is destroyed.
bool KQ_App_ConnectionTable::connectRow(const Row& row, QObject* sender, QObject* receiver)
{
    // SIGNAL() and SLOT() mark a signature with "2" and "1".
    const QByteArray signal = QByteArray("2") + row.signal;
    switch (row.kind) {
    case Slot:
        return bool(QObject::connect(sender, signal.constData(), receiver, (QByteArray("1") + row.method).constData(),
                                     Qt::AutoConnection));
    // A queued call stores copies of its arguments, so Qt must know their types as metatypes; for
    // rows 39 to 41 that is ZELQ_ULONG. Otherwise the connection is refused and the row fails.
    case QueuedSlot:
        return bool(QObject::connect(sender, signal.constData(), receiver, (QByteArray("1") + row.method).constData(),
                                     Qt::QueuedConnection));
    // The receiver's method is itself a signal, hence the "2" on both sides: the receiver emits it
    // with the same arguments, and whatever is connected to it there runs in turn.
    case Relay:
        return bool(QObject::connect(sender, signal.constData(), receiver, (QByteArray("2") + row.method).constData(),
                                     Qt::AutoConnection));
    // The signal carries an XS_ContactData but the receiver's slot takes a QString (row 77), which
    // Qt will not connect directly. The adapter stands between them: it receives the record and is
    // given the receiver and the method to call.
    case RecordAccount: {
        auto* adapter = KQ_App_RecordAccountAdapter::create(receiver, row.method);
        if (!adapter)
            return false;
        if (QObject::connect(sender, signal.constData(), adapter, SLOT(slotRecord(XS_ContactData)), Qt::AutoConnection))
            return true;
        // Without a connection nothing would ever reach the adapter, so it is removed before the
        // row is reported as failed.
        delete adapter;
        return false;
    }
    }
    // Reached only for a kind without a case above. The switch has no default, so compilers that
    // check enum switches can warn when a new kind is not handled.
    return false;
}

// Both bounds are inclusive. KQ_App::initModules calls this for 1 to 22, hands over a conference
// link from the command line, then calls it for 23 to INT_MAX, so a new row numbered 79 falls into
// the second call. Ranges must not overlap on the same objects: duplicates are not filtered out,
// and a row connected twice would call its receiver twice for each signal.
KQ_App_ConnectionTable::Result KQ_App_ConnectionTable::connectRows(int firstRow, int lastRow, const Resolver& endOf)
{
    Result result;
    for (const Row& row : rows()) {
        if (row.number < firstRow || row.number > lastRow)
            continue;
        // Looked up anew for every row, so an object must exist by the time its rows are
        // connected; one created later is not picked up.
        QObject* sender = endOf(QLatin1String(row.sender));
        QObject* receiver = endOf(QLatin1String(row.receiver));
        if (!sender || !receiver) {
            // Names one missing end only: when both are missing, the sender is reported.
            qDebug().nospace() << "connection " << row.number << " left out: " << (sender ? row.receiver : row.sender)
                               << " does not exist";
            // Kept apart from failed: here an object was absent, while a failed row had both ends
            // but could not be connected.
            result.skipped.append(row.number);
            continue;
        }
        if (connectRow(row, sender, receiver)) {
            result.made.append(row.number);
        } else {
            qDebug().nospace() << "connection " << row.number << " failed: " << row.sender << "::" << row.signal << " -> "
                               << row.receiver << "::" << row.method;
            result.failed.append(row.number);
        }
    }
    return result;
}
