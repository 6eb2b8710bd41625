// In English, Russian and Spanish the menus and the search field show their whole texts at the
// widths they were laid out for: no menu entry, sub-menu title or placeholder is cut off.

#include "kq_common_action.h"
#include "kq_common_fontalias.h"
#include "kq_common_menu.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_mainframemainmenu.h"
#include "kq_mainframeworld.h"
#include "kq_testenv.h"
#include "kq_textfit.h"

#include <QLineEdit>
#include <QTranslator>

#include <memory>

namespace {

// What of a menu (its entries and sub-menus, all the way down) is shown cut.
QStringList cutTexts(const QMenu* menu)
{
    QStringList cut;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (QMenu* sub = action->menu()) {
            if (sub->title().contains(QChar(0x2026)))
                cut << sub->title();
            cut << cutTexts(sub);
        } else if (auto* entry = qobject_cast<KQ_Common_Action*>(action)) {
            if (entry->text() != entry->fullText())
                cut << entry->fullText();
        }
    }
    return cut;
}

} // namespace

class TestMainFrameTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontAliases();
        QVERIFY(KqMainFrameWorld::start(KqMainFrameWorld::world({})));
    }

    void nothingCutOff_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void nothingCutOff()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
        QCoreApplication::installTranslator(&translator);

        QStringList cut;
        KQ_MainframeMainMenu mainMenu;
        cut << cutTexts(mainMenu.menu());
        KQ_MainFrame_wTranIcon tray;
        cut << cutTexts(tray.menu());
        tray.setPreLoginMenu(false);
        cut << cutTexts(tray.menu());

        auto window = std::make_unique<KQ_MainFrame_WMainFrame>();
        window->resize(340, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QLineEdit* search = window->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        QVERIFY(search);
        if (const QString why = KqTextFit::placeholderCut(search); !why.isEmpty())
            cut << why;
        window.reset();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The same words read alike in a language wherever they stand: one spelling of "Minimize"
    // across the chat, group, login, notice and settings windows; one wording of a file whose
    // receiving timed out in the chat, its notice and the history.
    void sameWordsAgree_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void sameWordsAgree()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
        const struct {
            const char* source;
            const char* reference;
            QList<const char*> contexts;
        } words[] = {
            {"最小化", "KQ_Common_WTitleBar",
             {"KQ_Group_WGroupDetailWidget", "KQ_IM_WTitleBar", "KQ_IM_WSystemMsgWidget", "KQ_Login_WTitleBar", "KQ_Setting_WChangePsw"}},
            {"最大化", "KQ_Common_WTitleBar", {"KQ_IM_WTitleBar"}},
            {"文件接收超时", "KQ_IM_FileReceMsg", {"KQ_IM_WFileArrivedNotify", "KQ_History_WFileRecive"}},
        };
        for (const auto& word : words) {
            const QString common = translator.translate(word.reference, word.source);
            QVERIFY(!common.isEmpty());
            for (const char* context : word.contexts)
                QCOMPARE(translator.translate(context, word.source), common);
        }
    }
};

KQ_TEST_MAIN(TestMainFrameTranslations)
#include "tst_mainframe_translations.moc"
