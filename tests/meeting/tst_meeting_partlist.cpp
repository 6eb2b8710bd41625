// The participant list over the conference member model, against the local backend: what each row
// shows (names from the contact service, the presence dot), which rows offer their buttons, and the
// chair and removal requests the rows send.
#include "kq_localsession.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_personinfoitem.h"
#include "kq_meetingworld.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>

using namespace KqMeetingWorld;

namespace {

XS_MeetingManagePartInfo part(const QString& number, const QString& name = QString(), int role = 0)
{
    XS_MeetingManagePartInfo p;
    p.number = number;
    p.name = name;
    p.role = role;
    return p;
}

// A list with the user (chair), Bob, Carol, Zed, a nameless Person 10 and a SIP address.
struct Fixture
{
    KQ_Meeting_PartListView view;
    KQ_Model_MeetingMemberModel* model = new KQ_Model_MeetingMemberModel();

    explicit Fixture(bool editable)
    {
        view.setEditStatus(editable);
        view.setModel(model);
        model->addMembers({part(QString::fromLatin1(Alice), QStringLiteral("Alice"), 1), part(QString::fromLatin1(Bob), QStringLiteral("Bob")),
                           part(QString::fromLatin1(Carol), QStringLiteral("Carol")), part(QString::fromLatin1(Zed), QStringLiteral("Zed")),
                           part(QStringLiteral("+375290000110"), QStringLiteral(" ")), part(QStringLiteral("guest@other.example"), QStringLiteral("Guest"))});
        view.resize(400, 300);
        view.show();
    }

    KQ_Meeting_PersonInfoItem* row(int r) { return qobject_cast<KQ_Meeting_PersonInfoItem*>(view.indexWidget(model->index(r, 0))); }
    QPushButton* button(int r, const char* name) { return row(r)->findChild<QPushButton*>(QLatin1String(name)); }
    QString status(int r) { return row(r)->findChild<QLabel*>(QStringLiteral("m_contactStatus"))->property("STATUS").toString(); }
    void hover(int r)
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(row(r), &enter);
    }
    QStringList numbers()
    {
        QList<XS_MeetingManagePartInfo> parts;
        model->partInfos(parts);
        QStringList out;
        for (const XS_MeetingManagePartInfo& p : parts)
            out.append(p.number + (p.role == 1 ? QStringLiteral("*") : QString()));
        return out;
    }
};

} // namespace

class TestMeetingPartList : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(!start().isEmpty()); }

    void rowsShowThePeople()
    {
        Fixture f(true);
        QCOMPARE(f.model->rowCount(), 6);
        QVERIFY(f.row(0)->isOwnEntry());
        // Presence: the own state, online, busy, shown offline (3), an address without presence (8).
        QCOMPARE(f.status(1), QStringLiteral("online"));
        QCOMPARE(f.status(2), QStringLiteral("busy"));
        QCOMPARE(f.status(3), QStringLiteral("offline"));
        QCOMPARE(f.status(5), QStringLiteral("offline"));
        // A member without a name gets it from the contact service.
        QVERIFY2(f.row(4)->shownName().contains(QStringLiteral("Person 10")), qPrintable(f.row(4)->shownName()));
        // A presence change reaches the row.
        XS_LocalControl::instance()->setPresence(QString::fromLatin1(Carol), 2);
        QTRY_COMPARE(f.status(2), QStringLiteral("away"));
    }

    void ownEntryAndEditStatus()
    {
        Fixture f(true);
        // The own entry never offers removal, the others do while the list is editable.
        f.hover(0);
        QVERIFY(f.button(0, "m_delContact")->isHidden());
        QVERIFY(!f.row(0)->isEditable());
        f.hover(1);
        QVERIFY(!f.button(1, "m_delContact")->isHidden());
        QVERIFY(!f.button(1, "m_meetingAdmin")->isHidden());
        // Not editable: no hover buttons; only the chair's button stays.
        f.view.setEditStatus(false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.row(1), &leave);
        f.hover(2);
        QVERIFY(f.button(2, "m_delContact")->isHidden());
        QVERIFY(f.button(2, "m_meetingAdmin")->isHidden());
        QVERIFY(!f.button(0, "m_meetingAdmin")->isHidden());
        QVERIFY(f.button(0, "m_meetingAdmin")->isChecked());
    }

    void chairChanges()
    {
        Fixture f(true);
        // The chair's own button cannot take the chair away.
        f.button(0, "m_meetingAdmin")->click();
        QVERIFY(f.button(0, "m_meetingAdmin")->isChecked());
        QCOMPARE(f.numbers().first(), QString::fromLatin1(Alice) + QLatin1Char('*'));
        // Another chair: the former one's button goes, the new one's is shown and checked.
        f.hover(1);
        f.button(1, "m_meetingAdmin")->click();
        QCOMPARE(f.numbers().mid(0, 2), (QStringList{QString::fromLatin1(Alice), QString::fromLatin1(Bob) + QLatin1Char('*')}));
        QVERIFY(f.button(0, "m_meetingAdmin")->isHidden());
        QVERIFY(!f.button(0, "m_meetingAdmin")->isChecked());
        QVERIFY(!f.button(1, "m_meetingAdmin")->isHidden());
        QVERIFY(f.button(1, "m_meetingAdmin")->isChecked());
    }

    void addressMemberIsRemovableAndCanChair()
    {
        // A member "a@b" is shown and looked up as "sip:a@b" but asked for by its own number.
        Fixture f(true);
        QVERIFY(f.row(5)->shownName().size() > 0);
        f.hover(5);
        f.button(5, "m_meetingAdmin")->click();
        QCOMPARE(f.numbers().last(), QStringLiteral("guest@other.example*"));
        f.hover(5);
        f.button(5, "m_delContact")->click();
        QCOMPARE(f.model->rowCount(), 5);
        QVERIFY(!f.numbers().contains(QStringLiteral("guest@other.example*")));
        // Removing Bob leaves the others in order.
        f.hover(1);
        f.button(1, "m_delContact")->click();
        QCOMPARE(f.numbers(), (QStringList{QString::fromLatin1(Alice), QString::fromLatin1(Carol), QString::fromLatin1(Zed), "+375290000110"}));
    }
};

KQ_TEST_MAIN(TestMeetingPartList)
#include "tst_meeting_partlist.moc"
