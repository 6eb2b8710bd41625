// The conference template table against the local backend: answers ignored while the page is
// hidden, refreshes that keep rows in place, add and drop templates, changes and details, and
// removals with "default" refused.
#include "kq_meetinghistoryworld.h"
#include "kq_model_settingmeetingmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"
#include "xs_meeting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace KqMeetingWorld;

namespace {

// Builds one template with just these five fields. A template given without a subject carries an
// empty string there, not a missing field.
QJsonObject templ(int id, const QString& name, int mediaType, const QString& subject = QString())
{
    return QJsonObject{{"owner", Me}, {"id", id}, {"name", name}, {"mediaType", mediaType}, {"subject", subject}};
}

// Four templates picked so that their rows differ: media types 0 and 4 both show as an audio
// meeting, 2 as a video meeting, and 3 leaves the type column empty. "default" and "Default"
// differ only in letter case, which removal() needs to tell the refused name from an ordinary one.
QByteArray templateWorld()
{
    return world({{"templates", QJsonArray{templ(1, "default", 0), templ(2, "Weekly", 4, "Sync"), templ(3, "Default", 2), templ(4, "Odd", 3)}}});
}

XS_MeetingTemplateManagerSP manager()
{
    return XS_MeetingFactory::getService()->getTemplateManager();
}

// Asks the manager, not the model, and then lets the pending answers through, so that a row check
// after this call sees their effect.
void refresh()
{
    manager()->refresh();
    drain();
}

// "<name> | <subject> | <type>" of every row.
QStringList rows(KQ_Model_SettingMeetingModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(QStringLiteral("%1 | %2 | %3")
                       .arg(model.data(model.index(row, 0)).toString(), model.data(model.index(row, 1)).toString(),
                            model.data(model.index(row, 2)).toString()));
    return out;
}

// Compares names exactly, letter case included, and gives the first match. The tests read -1 as
// proof that a template has left the table.
int rowNamed(KQ_Model_SettingMeetingModel& model, const QString& name)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0)).toString() == name)
            return row;
    return -1;
}

// Changes the store behind the model's back: the rows stay as they are until a refresh or a detail
// answer brings the new values in.
bool sql(const QString& statement)
{
    return XS_LocalBackend::instance()->world().exec(statement);
}

// The rows of templateWorld() in id order. Nothing between the two bars is an empty subject, and
// nothing after the last bar of "Odd" is an empty type; the comparison is exact, so these blanks
// count.
const QStringList Loaded{"default |  | 音频会议", "Weekly | Sync | 音频会议", "Default |  | 视频会议", "Odd |  | "};

} // namespace

class TestSettingMeetingModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so a removal or an SQL change in one
    // does not reach the next.
    void init() { QVERIFY(!start(templateWorld()).isEmpty()); }

    void answersIgnoredWhileHidden()
    {
        KQ_Model_SettingMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The constructor asks every template for its details; nothing is shown yet.
        QCOMPARE(calls(QStringLiteral("XS_MeetingTemplate::display")).size(), 4);
        drain();
        QCOMPARE(model.rowCount(), 0);
        // The answer to a list refresh has to be dropped while hidden too, not just the detail
        // answers above.
        refresh();
        QCOMPARE(model.rowCount(), 0);

        model.shown = true;
        // The rows come from this refresh, as the earlier answers were dropped; shown therefore
        // has to be true before its answers arrive.
        refresh();
        QCOMPARE(rows(model), Loaded);

        // Hidden again: a removal elsewhere leaves the row until the next refresh while shown.
        model.shown = false;
        // Id 2 is Weekly. The call goes to the manager past the model, as a removal made elsewhere
        // would.
        manager()->remove(2, 0);
        drain();
        QCOMPARE(rows(model), Loaded);
        model.shown = true;
        refresh();
        QCOMPARE(rowNamed(model, QStringLiteral("Weekly")), -1);
    }

    void refreshKeepsPlaces()
    {
        KQ_Model_SettingMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.shown = true;
        refresh();
        // Meanwhile: Weekly is gone, Default is listed after Odd now, Odd has a subject and a new
        // template came.
        QVERIFY(sql(QStringLiteral("DELETE FROM templates WHERE id = 2")));
        QVERIFY(sql(QStringLiteral("UPDATE templates SET position = 99 WHERE id = 3")));
        QVERIFY(sql(QStringLiteral("UPDATE templates SET subject = 'Misc' WHERE id = 4")));
        QVERIFY(sql(QStringLiteral("INSERT INTO templates(owner, id, name, subject, mediaType, duration, attendeeCount, language, position) "
                                   "VALUES ('+375290000001', 5, 'New', 'Fresh', 5, 60, 0, 'zh-CN', 50)")));
        refresh();
        // Surviving rows keep their old order: Default stays before Odd although its position is
        // now 99. New goes to the end although its position 50 comes before that 99, and Odd takes
        // its new subject in place.
        QCOMPARE(rows(model), (QStringList{"default |  | 音频会议", "Default |  | 视频会议", "Odd | Misc | ", "New | Fresh | 视频会议"}));

        // A refresh with no templates at all empties the table.
        QVERIFY(sql(QStringLiteral("DELETE FROM templates")));
        refresh();
        QCOMPARE(model.rowCount(), 0);
    }

    void changesAndDetails()
    {
        KQ_Model_SettingMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.shown = true;
        refresh();
        const XS_MeetingTemplateSP odd = manager()->getTemplate(4);
        XS_MeetingTemplateInfo info = odd->getInfo();
        info.subject = QStringLiteral("Changed");
        // Only the subject differs from what getInfo() gave. The row has to follow from the answer
        // alone, without a refresh.
        odd->modify(info, {}, 0);
        drain();
        QCOMPARE(rows(model).at(3), QStringLiteral("Odd | Changed | "));

        // A refused change leaves the row as it was, even when the store moved on.
        QVERIFY(sql(QStringLiteral("UPDATE templates SET subject = 'Elsewhere' WHERE id = 4")));
        // The next modify is answered with result 1, a refusal. info still says "Changed", as the
        // row does, so "Elsewhere" in the row would mean that the refused answer had been taken
        // over.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingTemplate::modify"), 1);
        odd->modify(info, {}, 0);
        drain();
        QCOMPARE(rows(model).at(3), QStringLiteral("Odd | Changed | "));
        // A detail answer refreshes the row whatever its result.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingTemplate::display"), 1);
        odd->display();
        drain();
        QCOMPARE(rows(model).at(3), QStringLiteral("Odd | Elsewhere | "));

        XS_MeetingTemplateInfo out;
        // With four rows, 3 is the last valid index. One past the end, and the -1 that rowNamed()
        // gives for a missing name, both have to return false.
        QVERIFY(model.templateAt(3, out));
        QCOMPARE(out.id, 4);
        QVERIFY(!model.templateAt(4, out));
        QVERIFY(!model.templateAt(-1, out));
        QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), QString());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("   模板名称"));
    }

    // sent says whether a request reaches the service, removed whether the row is gone in the end.
    // They part for Weekly: the request is sent, answered with 1, and the row stays.
    void removal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refusedByService");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("removed");
        QTest::newRow("\"default\" is refused here") << QStringLiteral("default") << false << false << false;
        QTest::newRow("another letter case is sent") << QStringLiteral("Default") << false << true << true;
        QTest::newRow("refused by the service") << QStringLiteral("Weekly") << true << true << false;
    }

    void removal()
    {
        QFETCH(QString, name);
        QFETCH(bool, refusedByService);
        QFETCH(bool, sent);
        QFETCH(bool, removed);
        KQ_Model_SettingMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.shown = true;
        refresh();
        if (refusedByService)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingTemplateManager::remove"), 1);
        QSignalSpy tips(&model, &KQ_Model_SettingMeetingModel::sigShowTips);
        // Empties the call log, so that the count below holds only what removeRowData() causes.
        XS_LocalControl::instance()->takeLog();
        model.removeRowData(rowNamed(model, name));
        // The row stays until the service reports the removal.
        QVERIFY(rowNamed(model, name) >= 0);
        drain();
        QCOMPARE(calls(QStringLiteral("XS_MeetingTemplateManager::remove")).size(), sent ? 1 : 0);
        // Either a request or a tip, never both: the refusal of "default" is told to the user at
        // once and nothing goes to the service.
        QCOMPARE(tips.size(), sent ? 0 : 1);
        if (!sent)
            QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("默认模板无法删除！"));
        QCOMPARE(rowNamed(model, name) < 0, removed);
        QCOMPARE(model.rowCount(), removed ? 3 : 4);

        // Row 17 is beyond the three or four rows left, so the call must change nothing.
        model.removeRowData(17);
        drain();
        QCOMPARE(model.rowCount(), removed ? 3 : 4);
    }
};

KQ_TEST_MAIN(TestSettingMeetingModel)
#include "tst_settingmeetingmodel.moc"
