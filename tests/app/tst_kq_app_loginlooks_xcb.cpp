// The texts of the login window, the main window's own dialogs and header and the settings'
// windows, in the four languages, on a real X server: each window is opened as the client opens
// it, on the demo world; no label, button, check box or empty field's placeholder of it is cut
// off or lies where the window does not show it, no button stands off the frame's panel, no
// wrapping text breaks with room to spare, no corner of a panel shows black without a compositor,
// a setting or a link is named alike wherever the user meets it, and the hint of an empty
// signature fits the header at the window's usual size.

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_clientlanguage.h"
#include "kq_common_tipsdialog.h"
#include "kq_framecorners.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_login_wdeleteuserprompt.h"
#include "kq_login_wmainframe.h"
#include "kq_login_wprompt.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wfeedback.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wsetexitprompt.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_wdownloadcancel.h"
#include "kq_setting_wdownloadprogress.h"
#include "kq_setting_wforceversionupdate.h"
#include "kq_setting_wimgeditor.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wpswprompt.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "kq_windowchecker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

// How a text widget's finding starts: its name and its text; empty for a widget without text.
QString textNameOf(QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    if (text.trimmed().isEmpty())
        return QString();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + QStringLiteral(" \"") + text;
}

// What the window shows cut; the texts of a page that scrolls are each looked at scrolled
// into view, as the user reads them.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    QList<QScrollArea*> areas;
    for (QScrollArea* area : window->findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget())
            areas << area;
    if (areas.isEmpty())
        return KqTextFit::clipped(window);
    for (const QString& found : KqTextFit::clipped(window)) {
        bool scrolled = false;
        for (QScrollArea* area : areas)
            for (QWidget* w : area->widget()->findChildren<QWidget*>())
                if (w->isVisible() && found.startsWith(textNameOf(w)))
                    scrolled = true;
        if (!scrolled)
            cut << found;
    }
    for (QScrollArea* area : areas) {
        for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
            if (!w->isVisible() || textNameOf(w).isEmpty())
                continue;
            area->ensureWidgetVisible(w, 0, 0);
            QCoreApplication::processEvents();
            for (const QString& found : KqTextFit::clipped(window))
                if (found.startsWith(textNameOf(w)) && !cut.contains(found))
                    cut << found;
        }
        area->ensureWidgetVisible(area->widget(), 0, 0);
    }
    return cut;
}

// The buttons with a text drawn off the window's panel: a few pixels beyond each side of a
// button the panel goes on (opaque), not the frame's translucent shadow, which a desktop
// without a compositor cuts away.
QStringList offThePanel(QWidget* window)
{
    QStringList off;
    const QImage face = window->grab().toImage();
    const qreal ratio = face.devicePixelRatio();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty() || button->visibleRegion().isEmpty())
            continue;
        const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
        const int beyond = 4;
        const QList<QPoint> around = {{at.center().x(), at.top() - beyond}, {at.center().x(), at.bottom() + beyond},
                                      {at.left() - beyond, at.center().y()}, {at.right() + beyond, at.center().y()}};
        for (const QPoint& p : around) {
            const QPoint px(qRound(p.x() * ratio), qRound(p.y() * ratio));
            // Beyond the window's own edge is what an edgeless window shows there.
            if (face.rect().contains(px) && qAlpha(face.pixel(px)) < 255) {
                off << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 lies at the edge of the panel (%7,%8 in %9x%10)")
                           .arg(textNameOf(button).section(QLatin1Char(' '), 0, 0), button->text())
                           .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(p.x()).arg(p.y()).arg(window->width()).arg(window->height());
                break;
            }
        }
    }
    return off;
}

// The word-wrapped labels with nothing beside them that break their text into more lines
// than the room the window has to their right needs (to 20 px inside the panel, whose edge
// lies 20 px inside the window): a text wrapped with room to spare.
QStringList narrowWraps(QWidget* window)
{
    QStringList narrow;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->wordWrap() || label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
        // A label with something beside it on its lines shares the room with that.
        bool beside = false;
        for (QWidget* other : window->findChildren<QWidget*>()) {
            const QRect there(other->mapTo(window, QPoint(0, 0)), other->size());
            if (other->isVisible() && !other->isAncestorOf(label) && there.left() > at.right() && there.top() <= at.bottom() && there.bottom() >= at.top())
                beside = true;
        }
        const int room = window->width() - 40 - at.left();
        if (beside)
            continue;
        if (room <= label->width())
            continue;
        const auto lines = [label](int width) {
            return label->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, label->text()).height() / label->fontMetrics().lineSpacing();
        };
        const int drawn = lines(label->contentsRect().width());
        const int needed = lines(room);
        if (drawn > needed)
            narrow << QStringLiteral("%1 \"%2\" in %3 lines %4 px wide, %5 lines in the %6 px beside it")
                          .arg(textNameOf(label).section(QLatin1Char(' '), 0, 0), label->text()).arg(drawn).arg(label->width()).arg(needed).arg(room);
    }
    return narrow;
}

// What each page of a window is checked for.
QStringList pageFaults(QWidget* window)
{
    return cutTexts(window) + offThePanel(window) + narrowWraps(window);
}

template <class W>
void showNew(W* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// The login window's message box with one of its messages.
std::function<void()> loginMessage(const char* text)
{
    return [text] {
        auto* prompt = new KQ_Login_WPrompt;
        prompt->setMessage(QCoreApplication::translate("KQ_Login_WMainFrame", text));
        showNew(prompt);
    };
}

QList<KqWindowChecker::Window> areaWindows()
{
    // The settings window's pages in turn, the one without a button included.
    const auto settingPages = [](QWidget* window) {
        auto* settings = qobject_cast<KQ_Setting_WMainWidget*>(window);
        if (!settings)
            return false;
        const QList<int> order = {KQ_Setting_WMainWidget::BasicPage, KQ_Setting_WMainWidget::NoticePage, KQ_Setting_WMainWidget::MediaPage,
                                  KQ_Setting_WMainWidget::FilePage, KQ_Setting_WMainWidget::MeetingPage};
        const int at = order.indexOf(settings->currentPage());
        if (at + 1 >= order.size())
            return false;
        settings->slotWidgetChange(order.at(at + 1));
        return true;
    };
    return {
        {"login window", [] { showNew(new KQ_Login_WMainFrame(0)); }, {}},
        {"login window, Caps Lock on", [] {
             auto* login = new KQ_Login_WMainFrame(0);
             showNew(login);
             QMetaObject::invokeMethod(login, "slotShowCpasLock", Q_ARG(bool, true));
         }, {}},
        {"login message, wrong password", loginMessage("账号或密码错误！"), {}},
        {"login message, too often", loginMessage("登录过于频繁，请10分钟后重试！"), {}},
        {"login message, no server", loginMessage("无法连接服务器，请检查网络！"), {}},
        {"login message, timed out", loginMessage("连接服务器超时，请稍后重试！"), {}},
        {"login message, no account", loginMessage("账号不能为空!"), {}},
        {"forget account", [] {
             auto* prompt = new KQ_Login_WDeleteUserPrompt;
             prompt->setAccount(QStringLiteral("+375291000002"));
             showNew(prompt);
         }, {}},
        {"settings", [] { KQ_Setting::getInstance()->slotShowSetting(KQ_Setting_WMainWidget::PersonalPage); }, settingPages},
        {"about", [] { KQ_Setting::getInstance()->slotShowWabout(); }, {}},
        {"terms", [] { KQ_Setting::getInstance()->slotShowCopyRightWidget(); }, {}},
        {"server settings", [] { KQ_Setting::getInstance()->slotShowServiceset(); }, {}},
        {"password change", [] { KQ_Setting::getInstance()->slotChangePsw(); }, {}},
        {"password tips", [] {
             // The password window's bubble, as a new password too short brings it up.
             KQ_Setting::getInstance()->slotChangePsw();
             const QString placeholder = QCoreApplication::translate("KQ_Setting_WChangePsw", "新密码");
             if (QWidget* window = KqUserRoad::window("KQ_Setting_WChangePsw"))
                 for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                     if (edit->placeholderText() == placeholder)
                         QTest::keyClicks(edit, QStringLiteral("a"));
         }, {}},
        {"password prompt", [] { showNew(new KQ_Setting_WPswPrompt); }, {}},
        {"upgrade", [] { KQ_Setting::getInstance()->slotShowUpgrade(); }, {}},
        {"forced upgrade", [] { showNew(new KQ_Setting_WForceVersionUpdate); }, {}},
        {"download", [] { showNew(new KQ_Setting_WDownloadProgress); }, {}},
        {"cancel download", [] { showNew(new KQ_Setting_WDownloadCancel); }, {}},
        {"avatar editor", [] { showNew(new KQ_Setting_WImgEditor); }, {}},
        {"feedback", [] { KQ_Mainframe_WFeedback::getInstance()->show(); }, {}},
        {"close prompt", [] { showNew(new KQ_MainFrame_WSetExitPrompt); }, {}},
        {"system messages", [] { showNew(new KQ_IM_WSystemMsgWidget); }, {}},
    };
}

// The text a widget of a window shows (a link's or other rich text's as read), taken from the
// window the opener brings up, which is then closed; empty when none came up.
class ShownTextReader : public QObject
{
public:
    ShownTextReader(const char* window, const char* widget)
        : m_window(window)
        , m_widget(widget)
    {
        qApp->installEventFilter(this);
    }
    ~ShownTextReader() override { qApp->removeEventFilter(this); }

    QString text;
    bool done = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->inherits(m_window) && !m_seen) {
            m_seen = true;
            const QPointer<QWidget> shown(widget);
            QTimer::singleShot(150, this, [this, shown] { read(shown); });
        }
        return false;
    }

private:
    void read(const QPointer<QWidget>& window)
    {
        if (window) {
            for (QWidget* w : window->findChildren<QWidget*>(QLatin1String(m_widget))) {
                if (!w->isVisible())
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    QTextDocument document;
                    document.setHtml(label->text());
                    text = document.toPlainText();
                } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    text = button->text();
                }
                break;
            }
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else
                window->close();
        }
        done = true;
    }

    const char* m_window;
    const char* m_widget;
    bool m_seen = false;
};

struct Naming
{
    const char* window;
    const char* widget;
    std::function<void()> open;
};

} // namespace

class TestAppLoginLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
        m_client.reset();
    }

    void nothingCutOff_data() { KqWindowChecker::addRows(areaWindows()); }

    void nothingCutOff()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        KqWindowChecker checker(&pageFaults);
        // The edge docking's hover strip: a window without texts.
        checker.skippedClasses = {QStringLiteral("KQ_MainFrame_WBogusWiget")};
        checker.layoutWait = 150;
        checker.pageWait = 100;
        QVERIFY(checker.checkOpened(areaWindows().at(window)));
        QVERIFY2(checker.clipped.isEmpty(), qPrintable(checker.clipped.join(QStringLiteral("\n  "))));
    }

    void panelCornersShowWhatIsBehind_data()
    {
        QTest::addColumn<int>("window");
        const QList<KqWindowChecker::Window> windows = areaWindows();
        for (int w = 0; w < windows.size(); ++w)
            QTest::newRow(windows.at(w).name) << w;
    }

    // On an X server without a compositor, each window's panel shows, where its rounded corners
    // leave it out, what lies behind the window, never black.
    void panelCornersShowWhatIsBehind()
    {
        QFETCH(int, window);
        const std::unique_ptr<QWidget> behind = KqUserRoad::backdrop(QColor(0xF0, 0xC0, 0x30));
        behind->show();
        QVERIFY(QTest::qWaitForWindowExposed(behind.get()));
        KqWindowChecker checker([](QWidget* shown) { return KqFrameCorners::blackPixels(KqFrameCorners::panel(shown)); });
        checker.skippedClasses = {QStringLiteral("KQ_MainFrame_WBogusWiget")};
        checker.layoutWait = 300;
        checker.pageWait = 100;
        QVERIFY(checker.checkOpened(areaWindows().at(window)));
        QVERIFY2(checker.clipped.isEmpty(), qPrintable(checker.clipped.join(QStringLiteral("\n  "))));
    }

    void sameThingNamedAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("thing");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            for (const char* thing : {"log in automatically", "the terms"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), QLatin1String(thing))))
                    << QString::fromLatin1(language) << QString::fromLatin1(thing);
    }

    // A setting or a link the user meets in several windows reads the same in each: the login
    // window's automatic log-in and the settings' one; the feedback's link to the terms, the
    // about window's and the terms window's own title.
    void sameThingNamedAlike()
    {
        QFETCH(QString, language);
        QFETCH(QString, thing);
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        const QMap<QString, QList<Naming>> places = {
            {QStringLiteral("log in automatically"),
             {{"KQ_Login_WMainFrame", "m_ckAutoLogin", [] { showNew(new KQ_Login_WMainFrame(0)); }},
              {"KQ_Setting_WMainWidget", "m_autoLoginNext", [] { KQ_Setting::getInstance()->slotShowSetting(KQ_Setting_WMainWidget::BasicPage); }}}},
            {QStringLiteral("the terms"),
             {{"KQ_Mainframe_WFeedback", "m_urlLabel", [] { KQ_Mainframe_WFeedback::getInstance()->show(); }},
              {"KQ_Setting_WAbout", "m_copyrightLabel", [] { KQ_Setting::getInstance()->slotShowWabout(); }},
              {"KQ_Setting_WCopyRight", "m_titleLabel", [] { KQ_Setting::getInstance()->slotShowCopyRightWidget(); }}}},
        };
        QStringList names;
        for (const Naming& place : places.value(thing)) {
            ShownTextReader reader(place.window, place.widget);
            place.open();
            QTRY_VERIFY_WITH_TIMEOUT(reader.done, 5000);
            // The about window's link stands on the line under the copyright.
            const QString shown = reader.text.section(QLatin1Char('\n'), -1).trimmed();
            QVERIFY2(!shown.isEmpty(), place.widget);
            names << QStringLiteral("%1 \"%2\"").arg(QLatin1String(place.window), shown);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList texts;
        for (const QString& name : names)
            texts << name.section(QLatin1Char('"'), 1, 1);
        texts.removeDuplicates();
        QVERIFY2(texts.size() == 1, qPrintable(names.join(QStringLiteral(", "))));
    }

    void signatureHintWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // A user without a signature reads the hint of the header's signature field whole at the
    // main window's usual size: the window is built in the language, as at start-up, and the
    // signature cleared as the user clears it.
    void signatureHintWhole()
    {
        QFETCH(QString, language);
        m_client.reset();
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        {
            std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
            QVERIFY(client);
            QWidget* main = KQ_MainFrame::mainFrame().data();
            main->resize(340, 760);
            QVERIFY(QTest::qWaitForWindowExposed(main));
            auto* signature = main->findChild<QLineEdit*>(QStringLiteral("m_personWrite"));
            QVERIFY(signature && signature->isVisible());
            QVERIFY(KqUserRoad::click(signature));
            QTRY_VERIFY(!signature->isReadOnly());
            QTest::keyClick(signature, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(signature, Qt::Key_Delete);
            QTRY_VERIFY(signature->text().isEmpty());
            const QString cut = KqTextFit::placeholderCut(signature);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppLoginLooks)
#include "tst_kq_app_loginlooks_xcb.moc"
