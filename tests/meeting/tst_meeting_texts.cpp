// Every meeting window at its fixed size in each language the client ships (Chinese, English,
// Russian, Spanish): no caption, value, button, choice or field text is cut off; and the date
// picker names its month and its days in one language.
#include "kq_common_clock.h"
#include "kq_common_fontalias.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_localsession.h"
#include "kq_meeting.h"
#include "kq_meeting_meetingviewfctory.h"
#include "kq_meeting_waddmeeting.h"
#include "kq_meeting_wcalendardialog.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_meeting_wdetail.h"
#include "kq_meeting_whistorydetail.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_meeting_wprompt.h"
#include "kq_meeting_wsavetemplet.h"
#include "kq_meetingworld.h"
#include "kq_testenv.h"
#include "xs_meeting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTranslator>

#include <memory>

namespace {

// Runs a table of language and window-name pairs. For each pair it installs the translator, builds
// and shows the window, then compares the laid-out child widgets with the room their texts need.
// The translator has to be in place before the window is built, because the window takes its texts
// while it is set up. The measuring returns a list of findings; an empty list passes, and
// otherwise the joined list becomes the failure message. A second, smaller table reads the
// calendar's labels and checks which script they are written in. Both tables share the backend,
// fonts and clock prepared once in initTestCase.
const QStringList kLanguages{QStringLiteral("zh_CN"), QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("es_ES")};

// The translator of a language while it lives (Chinese is the source: none).
class Language
{
public:
    // A failed load is only recorded in m_loaded, so callers have to ask ok() before they rely on
    // the texts.
    explicit Language(const QString& code)
    {
        if (code == QLatin1String("zh_CN"))
            return;
        m_loaded = m_translator.load(QStringLiteral("lang-") + code, KqTest::appDir() + QStringLiteral("/res/lang/"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Ends the translation with the scope, so the next row starts from the source texts again; a
    // zh_CN row installs nothing and would otherwise show the previous language.
    ~Language()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    // False only when a language other than zh_CN found no file. Without this check such a row
    // would measure the Chinese source texts and pass under the wrong name.
    bool ok(const QString& code) const { return m_loaded || code == QLatin1String("zh_CN"); }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Names a widget in the findings, falling back to its class name when it has no object name.
QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room a field gives its text: QLineEdit draws it cut to this rectangle.
int textRoom(QLineEdit* edit)
{
    // Rebuilds the style option a line edit draws itself with, so the style returns the same
    // contents rectangle; a frameless field gets a line width of 0.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    // With no text margins, a contents rectangle 100 pixels wide leaves 96 for the text.
    return text.width() - 4;
}

// The texts a window shows cut: labels narrower (or, wrapping, lower) than their text, buttons
// and choices narrower than they need, fields narrower than their text or placeholder.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    // Adds one finding, for example: m_title "Subject" needs 120, has 100.
    const auto note = [&](QWidget* w, const QString& text, int needed, int has) {
        cut << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(nameOf(w), text).arg(needed).arg(has);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show along with the window, so labels on hidden
        // pages are left out.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            // A wrapping label can grow only downwards, so its height is measured at the width the
            // layout actually gave it.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                note(label, label->text(), needed, label->height());
        } else if (label->sizeHint().width() > label->width()) {
            note(label, label->text(), label->sizeHint().width(), label->width());
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The size hint covers the style's padding and any indicator as well as the text, so a
        // button can be reported although the bare text would fit.
        if (button->isVisibleTo(window) && !button->text().isEmpty() && button->sizeHint().width() > button->width())
            note(button, button->text(), button->sizeHint().width(), button->width());
    }
    // Nothing pushed past the window's edges by a wider text (rows of a list scroll instead).
    const auto scrolls = [window](QWidget* w) {
        // The walk starts at the parent and stops before the window, so a scroll area itself is
        // still checked against the edge while its contents are not.
        for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(up))
                return true;
        return false;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A child that is a window of its own has its own frame and is not bound to this one's
        // edges.
        if (w->isWindow() || !w->isVisibleTo(window) || scrolls(w))
            continue;
        // Brings the widget into window coordinates, however deeply it is nested. In a window 300
        // wide, a widget at x 290 that is 20 wide ends at 310 and is reported.
        const QRect drawn(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(drawn))
            cut << QStringLiteral("%1 at %2,%3 %4x%5 past the window's edge").arg(nameOf(w)).arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height());
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(window))
            continue;
        // An empty field is judged by its placeholder; otherwise displayText gives what is really
        // drawn, which in a password field is the mask.
        const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
        const int needed = edit->fontMetrics().horizontalAdvance(shown);
        if (needed > textRoom(edit))
            note(edit, shown, needed, textRoom(edit));
    }
    return cut;
}

// One character from U+4E00 to U+9FFF is enough: "3月" counts through 月 (U+6708), while digits and
// Cyrillic or Latin letters do not.
bool hasChinese(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

XS_MeetingScheduledConfSP conference(const char* id)
{
    return XS_MeetingFactory::getService()->getScheduleManager()->getConf(QString::fromLatin1(id));
}

// Returns a copy of the first template named "Weekly", or a default-constructed info if there is
// none.
XS_MeetingTemplateInfo weeklyTemplate()
{
    XS_MeetingTemplateManagerSP manager;
    XS_MeetingFactory::getService()->getTemplateManager(manager);
    for (const XS_MeetingTemplateSP& t : manager->getTemplates())
        if (t->getInfo().name == QLatin1String("Weekly"))
            return t->getInfo();
    return {};
}

// The window of that name, built, filled as the user finds it and shown.
std::unique_ptr<QWidget> openWindow(const QString& which)
{
    // The names compared here have to match the rows of nothingCutOff_data; one that matches no
    // branch ends up at the calendar below.
    if (which == QLatin1String("booking")) {
        auto form = std::make_unique<KQ_Meeting_WCreateMeeting>();
        form->show();
        form->initNewMeeting();
        return form;
    }
    if (which == QLatin1String("join")) {
        auto join = std::make_unique<KQ_Meeting_WAddMeeting>();
        join->show();
        return join;
    }
    if (which == QLatin1String("detail") || which == QLatin1String("edit")) {
        auto detail = std::make_unique<KQ_Meeting_WDetail>(QStringLiteral("C1"));
        const XS_MeetingManageConfInfo info = conference("C1")->getConfInfo();
        if (which == QLatin1String("detail"))
            detail->showDetail(true, info);
        else
            detail->showEdit(true, info);
        detail->show();
        return detail;
    }
    if (which == QLatin1String("past conference")) {
        auto past = std::make_unique<KQ_Meeting_WHistoryDetail>(conference("C1"));
        // The unique_ptr owns the window. If closing also deleted it, the pointer would delete it
        // a second time.
        past->setAttribute(Qt::WA_DeleteOnClose, false);
        past->show();
        return past;
    }
    // The prefix covers "template new", "template view" and "template edit"; "save as template"
    // begins differently and reaches its own branch.
    if (which.startsWith(QLatin1String("template"))) {
        auto window = std::make_unique<KQ_Meeting_WMeetingTemplate>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (which == QLatin1String("template new"))
            window->showCreateMode();
        else
            window->showTemplate(which == QLatin1String("template view"), weeklyTemplate());
        window->show();
        return window;
    }
    if (which == QLatin1String("prompt")) {
        auto prompt = std::make_unique<KQ_Meeting_wPrompt>();
        // The Chinese text is the lookup key in the KQ_Meeting_FormChecks context, so it has to
        // match the translation files exactly; an unknown key comes back untranslated.
        prompt->setText(QCoreApplication::translate("KQ_Meeting_FormChecks", "会议时长不能超过23小时45分钟"));
        prompt->show();
        return prompt;
    }
    if (which == QLatin1String("save as template")) {
        auto save = std::make_unique<KQ_Meeting_wSaveTemplet>();
        save->show();
        return save;
    }
    if (which == QLatin1String("meetings page")) {
        // A fresh page (the factory keeps the one it made) at the main window's narrowest width,
        // with its conferences listed; one of them runs and offers joining.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
        KQ_Meeting::getInstance();
        auto host = std::make_unique<QWidget>();
        QWidget* page = KQ_Meeting_MeetingViewFctory::getInstance()->createCompsiteView(host.get());
        // Host and page get the same size, since the edge check in cutTexts measures against the
        // host's rectangle.
        host->resize(300, 700);
        page->resize(300, 700);
        host->show();
        auto* view = page->findChild<KQ_Meeting_WMeetingView*>();
        // The rows may arrive after the page is shown, so this waits up to three seconds for the
        // first. On a timeout it only warns, and the page is measured as it stands.
        if (!QTest::qWaitFor([view] { return view && view->model() && view->model()->rowCount() > 0; }, 3000))
            qWarning("the page lists no conference");
        return host;
    }
    auto calendar = std::make_unique<KQ_Meeting_WCalendarDialog>();
    calendar->resetToToday();
    calendar->show();
    return calendar;
}

} // namespace

class TestMeetingTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontAliases();
        QVERIFY(!KqMeetingWorld::start().isEmpty());
        // Pins the time to 08:00 today, so the hour of the test run does not change what the
        // windows show.
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate(), QTime(8, 0)));
    }

    void cleanupTestCase() { KQ_Common_Clock::setNow(QDateTime()); }

    void nothingCutOff_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // Four languages times twelve windows give 48 rows, with names such as "ru_RU template
        // new".
        for (const QString& language : kLanguages)
            for (const char* window : {"booking", "join", "detail", "edit", "past conference", "template new", "template view",
                                       "template edit", "prompt", "save as template", "calendar", "meetings page"})
                QTest::addRow("%s %s", qPrintable(language), window) << language << QString::fromLatin1(window);
    }

    void nothingCutOff()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // Declared before the window, so it is destroyed after it and the translation lasts for
        // the window's whole life.
        Language translation(language);
        QVERIFY(translation.ok(language));
        const std::unique_ptr<QWidget> shown = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QTest::qWait(50);   // the participants of a conference arrive with its details
        // Saved before the check, so a failing row leaves its picture too. Spaces become dashes,
        // as in meeting-texts-ru_RU-template-new.
        KqTest::saveScreenshot(shown.get(), QStringLiteral("meeting-texts-%1-%2").arg(language, window).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QStringList cut = cutTexts(shown.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The month and the days of the week in the same language.
    void calendarInOneLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void calendarInOneLanguage()
    {
        QFETCH(QString, language);
        Language translation(language);
        // The calendar is never shown here; only the label texts are read, so no layout is needed.
        KQ_Meeting_WCalendarDialog calendar;
        calendar.resetToToday();
        const bool chinese = language == QLatin1String("zh_CN");
        const QString month = calendar.findChild<QLabel*>(QStringLiteral("m_showDate"))->text();
        // Compared both ways: zh_CN must contain Chinese characters, and the other languages must
        // not.
        QCOMPARE(hasChinese(month), chinese);
        for (const char* day : {"m_showSunday", "m_showMonday", "m_showTuesday", "m_showWednesday", "m_showThursday", "m_showFriday",
                                "m_showSaturday"}) {
            const QString name = calendar.findChild<QLabel*>(QLatin1String(day))->text();
            // The message pairs the month with the offending day name, so the mixture can be read
            // from the test output.
            QVERIFY2(hasChinese(name) == chinese, qPrintable(month + QLatin1String(" / ") + name));
        }
    }
};

KQ_TEST_MAIN(TestMeetingTexts)
#include "tst_meeting_texts.moc"
