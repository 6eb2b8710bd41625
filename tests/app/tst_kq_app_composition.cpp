// The composition root's connections, with a small stand-in controller registered under each
// real controller's name: every row whose two ends exist is made and reaches its receiver, the
// queued rows wait for the event loop, several receivers of one signal run in table order, and
// a conference link from the command line reaches the main window during the wiring.

#include "kq_app.h"
#include "kq_app_connectiontable.h"
#include "kq_app_startup.h"
#include "kq_application.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_sharedobject.h"
#include "kq_conf.h"
#include "kq_model_uisetting.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_meeting.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

// The chat request records of the chat module; only their spelling matters to the connections.
struct ImParamStandIn
{
};
using IMParam = ImParamStandIn;
using IMMultiParamSP = QSharedPointer<QStringList>;

namespace {

// What reached the ends, in order: "KQ_MainFrame::slotLoginFinish(int)", relayed signals as
// "KQ_Web::sigDownloadPause()", the composition root as "KQ_App::restart" (the restart it asked
// for) / "KQ_App::ending" (its sigEnding()).
QStringList g_hits;
// Hits hold signatures only, so the argument values that tests compare are kept apart, in this
// list and the next. init() empties both before each test.
QStringList g_accounts;     // accounts given to KQ_Contact::slotShowContactDetail
QStringList g_links;        // links given to KQ_MainFrame::slotNewMeeting

} // namespace

class FakeController : public QObject
{
    Q_OBJECT
public:
    explicit FakeController(const char* name)
    {
        // Must be the name the connection table uses for the controller, since expectedHit()
        // builds its text from the row's receiver name and compares it whole.
        setObjectName(QLatin1String(name));
    }
    // QObject::receivers() is protected, so this opens it to the tests. The argument is the text
    // of the SIGNAL() macro, with its leading code digit, and the count includes the recorder's
    // own connection.
    int receiversOf(const char* signal) const { return receivers(signal); }

protected:
    // The signature is typed by hand in each slot and has to be the one the meta-object gives,
    // without spaces or parameter names: "slotLoginFinish(int)" matches, "slotLoginFinish(int
    // result)" would never be found.
    void hit(const char* method) { g_hits << objectName() + QStringLiteral("::") + QLatin1String(method); }
};

class FakeLogin : public FakeController
{
    Q_OBJECT
public:
    FakeLogin() : FakeController("KQ_Login") {}
signals:
    void sigLoginFinish(int result);
    void sigShowMainFrame();
    void sigShowWabout();
    void sigShowServiceset();
public slots:
    void slotLogout() { hit("slotLogout()"); }
    void slotExit() { hit("slotExit()"); }
    void slotShowLogin() { hit("slotShowLogin()"); }
    void slotForceUpgrade() { hit("slotForceUpgrade()"); }
};

class FakeContact;

class FakeMainFrame : public FakeController
{
    Q_OBJECT
public:
    FakeMainFrame() : FakeController("KQ_MainFrame") {}
    // Receivers of the signals of rows 21 (the main window's own) and 23 (the next one) when the
    // command-line link arrived.
    int row21AtLink = -1;
    // Like the field above, -1 means that no count was taken, which keeps that case apart from a
    // count of 0. It also stays -1 when contact is null.
    int row23AtLink = -1;
    FakeController* contact = nullptr;
signals:
    void sigLogout();
    void sigExit();
    void sigShowLogin();
    void sigMakeCall(QString number);
    void sigShowHistory(QString account);
    void sigOpenUrl(QString url, QString title, bool modal, QWidget* parent);
    void sigCheckUpgrade();
    void sigUserCheckUpdate();
    void sigShowMyInfo(QString account);
    void sigShowCopyRightWidget();
    void sigJoinMeetingFromEmail(QString confId, QString password);
    void sigShowSetting(int page);
    void sigChangePsw();
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigEtpContactList();
    void sigForceUpgrade();
public slots:
    // Arguments are dropped here and in most slots below, because the arrival of the call is what
    // a row has to prove.
    void slotLoginFinish(int) { hit("slotLoginFinish(int)"); }
    void slotShowMainFrame() { hit("slotShowMainFrame()"); }
    void slotBringWindowToTop() { hit("slotBringWindowToTop()"); }
    // The counts are read inside the call because the wiring is still under way at that moment.
    // Read after initModules(), they would include the later rows and say nothing about when the
    // link came.
    void slotNewMeeting(QString link)
    {
        hit("slotNewMeeting(QString)");
        g_links << link;
        row21AtLink = receiversOf(SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
        if (contact)
            row23AtLink = contact->receiversOf(SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
    }
};

// sigShowIM and sigAddContact are overloaded on purpose of the table: each overload is a signal of
// its own, told apart by its full signature, so a lookup by bare name would not do.
class FakeContact : public FakeController
{
    Q_OBJECT
public:
    FakeContact() : FakeController("KQ_Contact") {}
signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigShowIM(QSharedPointer<IMParam> param, IMMultiParamSP members);
    void sigShowHistory(QString account);
    void sigMakeCall(QString number);
    void sigMeetingCall(int kind, QString subject, QStringList numbers);
    void sigDataShare(QString number);
    void sigUpdateContact(QString account);
    void sigEtpContactList();
    void sigAddStrContact(QString number);
    void sigCreateContact(XS_ContactData contact);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigAddContact(QList<XS_ContactData> contacts, QString group);
public slots:
    void slotShowContactDetail(QString account)
    {
        hit("slotShowContactDetail(QString)");
        // Kept so that a test can check which field of a contact record arrives as the account,
        // which the hit alone does not show.
        g_accounts << account;
    }
    void slotSetNickName(QString) { hit("slotSetNickName(QString)"); }
};

class FakeMeeting : public FakeController
{
    Q_OBJECT
public:
    FakeMeeting() : FakeController("KQ_Meeting") {}
public slots:
    void slotJoinMeettingFromEmail(QString, QString) { hit("slotJoinMeettingFromEmail(QString,QString)"); }
    void slotMutiToConference(int, QString, QStringList) { hit("slotMutiToConference(int,QString,QStringList)"); }
    void slotSingleModeToDataConference(QString) { hit("slotSingleModeToDataConference(QString)"); }
    void slotShowTemplateDetail(bool, XS_MeetingTemplateInfo) { hit("slotShowTemplateDetail(bool,XS_MeetingTemplateInfo)"); }
    void slotCreateTemplate() { hit("slotCreateTemplate()"); }
    void slotRefreshTemplate() { hit("slotRefreshTemplate()"); }
    void slotShowHistoryDetail(XS_MeetingScheduledConfSP) { hit("slotShowHistoryDetail(XS_MeetingScheduledConfSP)"); }
};

class FakeIM : public FakeController
{
    Q_OBJECT
public:
    FakeIM() : FakeController("KQ_IM") {}
signals:
    void sigShowHistory(QString account);
    void sigAcceptConferenceCall(ZELQ_ULONG callId);
    void sigRejectConferenceCall(ZELQ_ULONG callId);
    void sigFromCallTwoToThree(ZELQ_ULONG callId);
    void sigAudioToMeeting(ZELQ_ULONG callId);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigShowMyInfo(QString account);
    void sigTransferEtpContact(int mode);
public slots:
    void slotShowIM(QSharedPointer<IMParam>) { hit("slotShowIM(QSharedPointer<IMParam>)"); }
    void slotShowIM(QSharedPointer<IMParam>, IMMultiParamSP) { hit("slotShowIM(QSharedPointer<IMParam>,IMMultiParamSP)"); }
    void slotMakeCall(QString) { hit("slotMakeCall(QString)"); }
    void slotShowSystemMsg() { hit("slotShowSystemMsg()"); }
    void slotClickLogo() { hit("slotClickLogo()"); }
};

class FakeSearch : public FakeController
{
    Q_OBJECT
public:
    FakeSearch() : FakeController("KQ_Search") {}
signals:
    void sigSingleToDataConference(QString number);
    void sigShowHistory(QString account);
};

class FakeEtpContact : public FakeController
{
    Q_OBJECT
public:
    FakeEtpContact() : FakeController("KQ_EtpContact") {}
signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigShowIM(QSharedPointer<IMParam> param, IMMultiParamSP members);
    void sigShowContactDetail(XS_ContactData contact);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigAddContact(QList<XS_ContactData> contacts, QString group);
    void sigMutiToConference(int kind, QString subject, QStringList numbers);
    void sigDataShare(QString number);
public slots:
    void slotEtpContactList() { hit("slotEtpContactList()"); }
    void slotTransferEtpContact(int) { hit("slotTransferEtpContact(int)"); }
};

// Some rows end in a signal instead of a slot, as Qt lets one signal set off another. Such an end
// has no body that could call hit(), so its arrival is seen only through SignalRecorder.
class FakeSetting : public FakeController
{
    Q_OBJECT
public:
    FakeSetting() : FakeController("KQ_Setting") {}
signals:
    void sigDownloadPause();
    void sigDownloadContinue();
    void sigDownloadCancel();
    void sigUpgrade(QString url);
    void sigTemplateInfo(bool edit, XS_MeetingTemplateInfo info);
    void sigCreateTemplate();
    void sigRefreshTemplate();
    void sigAbstractMessage();
    void sigExit();
    void sigForceUpgrade();
    void sigdownloadProgress(qint64 received, qint64 total);
    void sigDownSpeed(QString speed);
    void sigDownloadFinished();
    void sigDownloadFailed();
public slots:
    void slotLoginFinish(int) { hit("slotLoginFinish(int)"); }
    void slotShowWabout() { hit("slotShowWabout()"); }
    void slotShowServiceset() { hit("slotShowServiceset()"); }
    void slotCheckUpgrade() { hit("slotCheckUpgrade()"); }
    void slotUserCheckUpdate() { hit("slotUserCheckUpdate()"); }
    void slotShowCopyRightWidget() { hit("slotShowCopyRightWidget()"); }
    void slotShowSetting(int) { hit("slotShowSetting(int)"); }
    void slotChangePsw() { hit("slotChangePsw()"); }
};

class FakeHistory : public FakeController
{
    Q_OBJECT
public:
    FakeHistory() : FakeController("KQ_History") {}
signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigMeetingInfo(XS_MeetingScheduledConfSP conf);
public slots:
    void slotShowHistory(QString) { hit("slotShowHistory(QString)"); }
};

// Has signals that serve as receivers, such as sigDownloadPause(), beside ordinary slots. A
// relayed pause therefore shows up as "KQ_Web::sigDownloadPause()", written by the recorder.
class FakeWeb : public FakeController
{
    Q_OBJECT
public:
    FakeWeb() : FakeController("KQ_Web") {}
signals:
    void sigdownloadProgress(qint64 received, qint64 total);
    void sigDownSpeed(QString speed);
    void sigDownloadFinished();
    void sigDownloadFailed();
    void sigCloseApp();
    void sigDownloadPause();
    void sigDownloadContinue();
public slots:
    void slotOpenUrl(QString, QString, bool, QWidget*) { hit("slotOpenUrl(QString,QString,bool,QWidget*)"); }
    void slotDownloadCancel() { hit("slotDownloadCancel()"); }
    void slotUpgrade(QString) { hit("slotUpgrade(QString)"); }
};

class FakeRecent : public FakeController
{
    Q_OBJECT
public:
    FakeRecent() : FakeController("KQ_Recent") {}
signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigMakeCall(QString number);
    void sigShowSystemMsg();
    void sigSetNickName(QString account);
    void sigShowHistory(QString account);
    void sigAddStrContact(QString number);
    void sigAddStrContact(XS_ContactData contact);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigUpdateContact(QString account);
};

class FakeGroup : public FakeController
{
    Q_OBJECT
public:
    FakeGroup() : FakeController("KQ_Group") {}
signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigLookPersonInfo(QString account);
    void sigShowHistory(QString account);
};

// Writes every signal of the stand-ins it watches into the hits (relayed signals reach it).
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Connects by method index, which skips the signature check of a normal connect, so one slot
    // without parameters can take signals of every shape. Each watched signal gains one receiver
    // by this, which tests that count receivers must allow for.
    void watch(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        const int any = metaObject()->indexOfSlot("slotAny()");
        // Method indexes include the inherited ones, with QObject's first. Starting after those
        // leaves out destroyed() and objectNameChanged(), which would add hits unrelated to the
        // table.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(object, i, this, any);
        }
    }
public slots:
    void slotAny()
    {
        // sender() and senderSignalIndex() hold only while a slot runs for a direct signal, so the
        // name is worked out here and not later. The sender's own meta-object supplies the
        // signature, parameters included.
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        g_hits << sender()->objectName() + QStringLiteral("::") + QString::fromLatin1(signal.methodSignature());
    }
};

// The lock and the restart of the composition root, seen from the hits.
class FakeInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    bool isInstanceRunning(QString) override { return false; }
    void releaseInstance() override { g_hits << QStringLiteral("KQ_App::release"); }
};

class FakeStarter : public KQ_Platform_ProcessStarter
{
public:
    // Starts no process and reports success, so a restart becomes a line in the hits. With the
    // single argument logout_login the line reads "KQ_App::restart logout_login", the text
    // expectedHit() looks for; the program path is left out.
    bool startDetached(const QString&, const QStringList& arguments) override
    {
        g_hits << QStringLiteral("KQ_App::restart ") + arguments.join(QLatin1Char(' '));
        return true;
    }
};

namespace {

using Row = KQ_App_ConnectionTable::Row;

// The stand-ins registered under the controllers' names, and a composition root over them.
struct Fixture
{
    QMap<QString, QSharedPointer<FakeController>> fakes;
    // Constructing it wires nothing yet. Each test calls initModules() itself, so it can read
    // receiver counts or clear the log first.
    KQ_App app;
    // Connected before the wiring, so for a direct signal its entry comes ahead of those of the
    // row receivers. Being declared last, it is destroyed first.
    SignalRecorder recorder;

    explicit Fixture(const QStringList& names = allNames())
    {
        const QList<FakeController*> all = {new FakeLogin,  new FakeMainFrame, new FakeContact, new FakeMeeting,
                                            new FakeIM,     new FakeSearch,    new FakeEtpContact, new FakeSetting,
                                            new FakeHistory, new FakeWeb,      new FakeRecent,  new FakeGroup};
        for (FakeController* fake : all) {
            const QSharedPointer<FakeController> shared = kqSharedObject(fake);
            if (names.contains(fake->objectName())) {
                fakes.insert(fake->objectName(), shared);
                KQ_Common_InstanceMgr::registerInstance(fake->objectName(), shared);
                recorder.watch(fake);
            }
        }
        if (auto* mainFrame = qobject_cast<FakeMainFrame*>(fakes.value(QStringLiteral("KQ_MainFrame")).data()))
            mainFrame->contact = fakes.value(QStringLiteral("KQ_Contact")).data();
        QObject::connect(&app, &KQ_App::sigEnding, [] { g_hits << QStringLiteral("KQ_App::ending"); });
    }
    ~Fixture()
    {
        app.releaseModules();
        fakes.clear();
        // Objects given to deleteLater() would otherwise wait for an event loop and could live on
        // into the next test. Naming the event type makes Qt carry out the pending deletions now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList allNames()
    {
        return {QStringLiteral("KQ_Login"),   QStringLiteral("KQ_MainFrame"),  QStringLiteral("KQ_Contact"),
                QStringLiteral("KQ_Meeting"), QStringLiteral("KQ_IM"),         QStringLiteral("KQ_Search"),
                QStringLiteral("KQ_EtpContact"), QStringLiteral("KQ_Setting"), QStringLiteral("KQ_History"),
                QStringLiteral("KQ_Web"),     QStringLiteral("KQ_Recent"),     QStringLiteral("KQ_Group")};
    }

    QObject* end(const QString& name) const
    {
        if (name == QLatin1String("KQ_Application"))
            return QCoreApplication::instance();
        return fakes.value(name).data();
    }
};

// Looks up by the row's own number, not by its position in the table. An unknown number ends the
// process through qFatal(), which is why nothing is returned after the loop.
const Row& rowNumber(int number)
{
    for (const Row& row : KQ_App_ConnectionTable::rows()) {
        if (row.number == number)
            return row;
    }
    qFatal("no row %d", number);
}

// Emits a signal by signature with default-constructed arguments (record, when given, as the
// contact record).
bool emitSignal(QObject* sender, const char* signature, const XS_ContactData& record = XS_ContactData())
{
    const QMetaObject* meta = sender->metaObject();
    // The lookup compares text exactly, so spaces and const references in the table's spelling
    // have to be normalized first. An unknown signal gives false, which the callers check.
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        return false;
    const QMetaMethod signal = meta->method(index);
    QList<QMetaType> types;
    QList<void*> values;
    // QMetaMethod::invoke() takes at most ten arguments. Places past the signal's parameter count
    // stay empty and are ignored.
    QGenericArgument args[10];
    for (int i = 0; i < signal.parameterCount(); ++i) {
        const QMetaType type = signal.parameterMetaType(i);
        // Builds each argument through its metatype: strings come out empty and shared pointers
        // null. Only a parameter of type XS_ContactData is copied from record.
        void* value = type == QMetaType::fromType<XS_ContactData>() ? type.create(&record) : type.create();
        types << type;
        values << value;
        // Holds bare pointers to the type name and the value, not copies, so the value must stay
        // alive until the invoke below has returned.
        args[i] = QGenericArgument(type.name(), value);
    }
    // The direct call makes the emission happen before this returns: receivers connected directly
    // have run by then, while queued ones are still waiting in the event loop.
    const bool ok = signal.invoke(sender, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                                  args[6], args[7], args[8], args[9]);
    // The values came from create() and have no other owner. A queued connection took its own
    // copies during the emission, so destroying them here does not touch a call still waiting.
    for (int i = 0; i < values.size(); ++i)
        types.at(i).destroy(values.at(i));
    return ok;
}

// What a row's receiver shows in the hits once the row fired.
QString expectedHit(const Fixture& fixture, const Row& row)
{
    const QString receiver = QLatin1String(row.receiver);
    QString method = QString::fromLatin1(QMetaObject::normalizedSignature(row.method));
    if (receiver == QLatin1String("KQ_App"))
        return method == QLatin1String("slotLogout()") ? QStringLiteral("KQ_App::restart logout_login") : QStringLiteral("KQ_App::ending");
    // The signature as the receiver's meta-object spells it (qint64 reads qlonglong there).
    if (const QObject* end = fixture.end(receiver)) {
        // A receiver that end() does not know, such as the conference module, keeps the normalized
        // spelling from the table, and so does a method that is not found here.
        const int index = end->metaObject()->indexOfMethod(method.toLatin1().constData());
        if (index >= 0)
            method = QString::fromLatin1(end->metaObject()->method(index).methodSignature());
    }
    // For receiver KQ_Setting and method slotLoginFinish(int) this gives
    // "KQ_Setting::slotLoginFinish(int)", the same text that hit() writes.
    return receiver + QStringLiteral("::") + method;
}

// The conference module reports its slots to the service control; they join the hits.
void collectConferenceCalls()
{
    // Taking the log hands over each entry once; the exact count in everyRowReachesItsReceiver()
    // rests on this, as the log is collected several times there. Entries of other operations are
    // dropped on the way.
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        // The log names the slot without its parameters. They are added so that the entry equals
        // what expectedHit() makes from the table.
        if (entry.op.startsWith(QLatin1String("KQ_Conference::slot")))
            g_hits << entry.op + QStringLiteral("(ZELQ_ULONG)");
    }
}

// Not a plain query: it first moves new conference calls from the log into the hits, so it can be
// polled by QTRY_VERIFY. It does not run the event loop itself.
bool reached(const QString& hit)
{
    collectConferenceCalls();
    return g_hits.contains(hit);
}

// Keeps the table's order, because the comparison with the list of made rows is a comparison of
// order as well.
QList<int> allRowNumbers()
{
    QList<int> numbers;
    for (const Row& row : KQ_App_ConnectionTable::rows())
        numbers << row.number;
    return numbers;
}

} // namespace

// Each test builds a Fixture of its own, runs the wiring, emits a signal and reads the hits. The
// hits, the service control's log and the replaced lock and starter are shared by all tests, so
// init() clears the first two each time.
class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The wiring logs a line per row; the hits tell more here.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // Needed before any wiring: Qt copies the arguments of queued connections through their
        // metatypes.
        registerConnectionTypes();
        KQ_SystemBaseInfoApi::setInstance(new FakeInstanceLock);
        KQ_Platform_ProcessStarter::setInstance(&m_starter);
    }

    void cleanupTestCase()
    {
        // The starter is a member of this test object, so the pointer installed in initTestCase()
        // must not outlast it.
        KQ_Platform_ProcessStarter::setInstance(nullptr);
    }

    // Runs before every data row too, not just once per function. The warning pattern has to be
    // set here, as Qt keeps it only for the test that is running.
    void init()
    {
        // A connection Qt refuses (a signature missing on either side) fails the test; the tray
        // icon's own platform connection, which a platform without a tray refuses, does not.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect(?!: No such signal QPlatformNativeInterface::)")));
        XS_LocalControl::instance()->reset();
        // Conference calls logged by the test before would otherwise be collected as hits of this
        // one.
        XS_LocalControl::instance()->takeLog();
        g_hits.clear();
        g_accounts.clear();
        g_links.clear();
    }

    void everyRowReachesItsReceiver_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("queued");
        // The queued rows: the restart after logout and the hand-over of calls to the conference module.
        const QList<int> queuedRows = {7, 39, 40, 41};
        for (const Row& row : KQ_App_ConnectionTable::rows()) {
            // The tag spells out both ends, so a failure names the connection without a look at
            // the table.
            const QByteArray name = QByteArray::number(row.number) + ' ' + row.sender + "::" + row.signal + " -> " + row.receiver
                + "::" + row.method;
            QTest::newRow(name.constData()) << row.number << queuedRows.contains(row.number);
        }
    }

    void everyRowReachesItsReceiver()
    {
        QFETCH(int, number);
        QFETCH(bool, queued);
        Fixture fixture;
        fixture.app.initModules();
        // Checked ahead of the made rows, so that a refused connection is reported by its number
        // first.
        QCOMPARE(fixture.app.connections().failed, QList<int>());
        QCOMPARE(fixture.app.connections().made, allRowNumbers());

        const Row& row = rowNumber(number);
        // The wiring leaves hits of its own, such as the command-line link arriving at
        // slotNewMeeting(QString), and these would spoil the count at the end.
        g_hits.clear();
        QVERIFY(emitSignal(fixture.end(QLatin1String(row.sender)), row.signal));
        const QString expected = expectedHit(fixture, row);
        if (queued) {
            // No event has been processed since the emission, so a hit at this point would mean
            // that the row was connected directly.
            QVERIFY2(!reached(expected), qPrintable(g_hits.join(QLatin1Char('\n'))));
            QTRY_VERIFY_WITH_TIMEOUT(reached(expected), 2000);
        } else {
            QVERIFY2(reached(expected), qPrintable(expected + QStringLiteral(" not in:\n") + g_hits.join(QLatin1Char('\n'))));
        }
        // Exactly once (a download paused or continued reaches the web controller once).
        QCoreApplication::processEvents();
        collectConferenceCalls();
        // A row connected twice would give 2 here, which the check for mere presence above lets
        // through.
        QCOMPARE(g_hits.count(expected), 1);
    }

    void receiversOfOneSignalRunInTableOrder_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        // Grouped by sender and full signature, so overloads stay separate. The map sorts its
        // keys, hence the extra list that keeps the groups in table order.
        QMap<QString, QList<int>> bySignal;
        QStringList order;
        for (const Row& row : KQ_App_ConnectionTable::rows()) {
            const QString key = QLatin1String(row.sender) + QStringLiteral("::") + QLatin1String(row.signal);
            if (!bySignal.contains(key))
                order << key;
            bySignal[key] << row.number;
        }
        for (const QString& key : order) {
            // A signal with a single receiver has no order to check and gets no test row.
            if (bySignal.value(key).size() > 1)
                QTest::newRow(qPrintable(key)) << bySignal.value(key);
        }
    }

    void receiversOfOneSignalRunInTableOrder()
    {
        QFETCH(QList<int>, numbers);
        Fixture fixture;
        fixture.app.initModules();
        const Row& first = rowNumber(numbers.first());
        g_hits.clear();
        QVERIFY(emitSignal(fixture.end(QLatin1String(first.sender)), first.signal));
        // Waits for the last row of the group, since a queued receiver arrives only once the event
        // loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(reached(expectedHit(fixture, rowNumber(numbers.last()))), 2000);
        // Starts at -1 so that position 0 would pass, while a hit that is missing, for which
        // indexOf() gives -1, fails the comparison. With the hits being the signal itself, then
        // receiver A, then receiver B, previous goes from -1 to 1 to 2.
        qsizetype previous = -1;
        for (int number : numbers) {
            const qsizetype at = g_hits.indexOf(expectedHit(fixture, rowNumber(number)));
            QVERIFY2(at > previous, qPrintable(QStringLiteral("row %1 out of order in:\n").arg(number) + g_hits.join(QLatin1Char('\n'))));
            previous = at;
        }
    }

    void rowsWithAMissingEndAreLeftOut()
    {
        // Only the login and settings controllers are stand-ins; the composition root makes every
        // other controller and the conference module itself. Every row is made.
        Fixture fixture({QStringLiteral("KQ_Login"), QStringLiteral("KQ_Setting")});
        fixture.app.initModules();
        const QList<int> made = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
        QCOMPARE(fixture.app.connections().made, made);
        QCOMPARE(fixture.app.connections().failed, QList<int>());
        QCOMPARE(fixture.app.connections().skipped.size(), KQ_App_ConnectionTable::rows().size() - made.size());
    }

    void commandLineLinkReachesTheMainFrameDuringWiring()
    {
        // main() gave the application "Meeting:…" first (other case), then two links.
        QCOMPARE(qobject_cast<KQ_Application*>(QCoreApplication::instance())->getMeetingArg(),
                 QStringLiteral("meeting:x;y;1001;pw"));
        Fixture fixture;
        auto* mainFrame = qobject_cast<FakeMainFrame*>(fixture.fakes.value(QStringLiteral("KQ_MainFrame")).data());
        const char* const showIM = SIGNAL(sigShowIM(QSharedPointer<IMParam>));
        // Taken before the wiring because the recorder already listens to both signals. The
        // starting count is 1, not 0: with its own row made the main window reads 2 when the link
        // arrives, while the contact controller still reads 1.
        const int recorded21 = mainFrame->receiversOf(showIM);
        const int recorded23 = fixture.fakes.value(QStringLiteral("KQ_Contact"))->receiversOf(showIM);
        fixture.app.initModules();
        // Comparing the whole list also proves that the link came once and that the second link on
        // the command line was not passed on.
        QCOMPARE(g_links, QStringList{QStringLiteral("meeting:x;y;1001;pw")});
        // Right after row 22: the main window's own rows are made, the contact rows not yet.
        QCOMPARE(mainFrame->row21AtLink, recorded21 + 1);
        QCOMPARE(mainFrame->row23AtLink, recorded23);
    }

    void theMainFrameKeepsTheLinkUntilLogin()
    {
        // The composition root's own main-window controller takes the link and keeps it.
        Fixture fixture({QStringLiteral("KQ_Login")});
        fixture.app.initModules();
        QVERIFY(g_links.isEmpty());
        QVERIFY(fixture.app.connections().made.contains(22));
        QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
        QVERIFY(mainFrame);
        QString pending;
        // Called by name through the meta-object, so the test needs no header of that class. The
        // call returns false if no invokable method of that name exists.
        QVERIFY(QMetaObject::invokeMethod(mainFrame, "pendingMeeting", Qt::DirectConnection, Q_RETURN_ARG(QString, pending)));
        QCOMPARE(pending, QStringLiteral("meeting:x;y;1001;pw"));
        QVERIFY(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Group")));
        // The recent controller is made with its page factory, which the main window fetches by name.
        QVERIFY(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Recent")));
        QVERIFY(KQ_Common_MVDFactory::findObject(QStringLiteral("recentViewFactory")));
    }

    void directoryRecordShowsThePersonByAccount()
    {
        Fixture fixture;
        fixture.app.initModules();
        XS_ContactData record;
        // The number and the name differ, so the check below shows which of the two fields becomes
        // the account.
        record.number = QStringLiteral("+375291000002");
        record.name = QStringLiteral("李娜");
        QVERIFY(emitSignal(fixture.end(QStringLiteral("KQ_EtpContact")), "sigShowContactDetail(XS_ContactData)", record));
        QCOMPARE(g_accounts, QStringList{QStringLiteral("+375291000002")});
    }

    void conferenceModuleLivesFromWiringToRelease()
    {
        // Empties the log, so that the creation found below comes from this wiring.
        XS_LocalControl::instance()->takeLog();
        auto fixture = std::make_unique<Fixture>(QStringList());
        fixture->app.initModules();
        const QString language = KQ_Model_UISetting::getInstance()->getLanguage();
        // Without this flag the test would pass when no entry matched, as the comparisons in the
        // loop would never run.
        bool created = false;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
            if (entry.op == QLatin1String("KQ_ConfFactory::createMeetingModule")) {
                created = true;
                QCOMPARE(entry.args.value(0).toString(), language);
                QCOMPARE(entry.args.value(1).toString(), getAppDataDirPath() + QDir::separator());
            }
        }
        QVERIFY(created);
        // A QPointer turns null when its object is destroyed, so the check after the release
        // proves that the module is really deleted, at once and without an event loop, and not
        // merely forgotten by the composition root.
        const QPointer<KQ_Conference> conference = fixture->app.conferenceModule();
        QVERIFY(conference);
        fixture->app.releaseModules();
        QVERIFY(!conference);
        QVERIFY(!fixture->app.conferenceModule());
    }

private:
    FakeStarter m_starter;
};

// The application object is the client's own, given conference links on its command line.
KQ_TEST_ENTRY(argc, argv)
{
    // Comes before the application object, because Qt reads environment variables while that is
    // being built.
    KqTest::isolateEnvironment();
    // Owns the bytes that appArgv points into, so it has to live as long as the application does.
    // The loop below goes by reference for the same reason: data() of a copy would point to memory
    // that is gone after the turn.
    QList<QByteArray> extra = {"Meeting:upper;case;1;2", "meeting:x;y;1001;pw", "meeting:second;z;1002;pw"};
    std::vector<char*> appArgv(argv, argv + argc);
    for (QByteArray& arg : extra)
        appArgv.push_back(arg.data());
    appArgv.push_back(nullptr);
    // The closing null is not counted: one argument of the program plus three links and the null
    // make 5 entries and a count of 4. It is a variable of its own because Qt keeps a reference to
    // the count for the life of the application.
    int appArgc = int(appArgv.size()) - 1;
    KQ_Application app(appArgc, appArgv.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    KqTest::registerBundles();
    TestComposition tc;
    // The test runner gets the untouched argc and argv, since it would take the added links for
    // names of test functions.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_kq_app_composition.moc"
