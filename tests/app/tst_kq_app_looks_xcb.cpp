// The looks of the client's windows as a new user meets them, in Chinese and in English, at the
// windows' smallest sizes, on a real X server: what each window draws is read back from a grab or
// from the texts and places its widgets show. The import and export windows' title buttons stand
// out from their white surface and the title shows once; at the smallest sizes the chat window
// keeps a message area taller than its input, its header shows the avatar whole, the main
// window's status arrow stays clear of "在线", and the rows of the recent list and of a chat (a
// long last message, a card's long name, a recording's file name and end time, a one-line SMS, a
// membership notice) keep their texts inside their fields, cut with "…"; the close and exit
// prompts' buttons stand apart at the right; the "file exists" question is the client's own box;
// the send-file and save-as dialogs start where the user last chose a file (else home, or the
// received-files folder), titled in the client's language, with the file sizes whole; the group
// and conference forms keep their captions aligned alike inside the margin line and their values'
// texts at one x. With KQ_SCREENSHOT_DIR set, the screen is saved at the main steps.

#include "kq_appclient.h"
#include "kq_languageclient.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_filedialogs.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wtoolbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_recent_wrecentview.h"
#include "kq_rowfit.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeView>

#include <functional>
#include <memory>

namespace User = KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("+375291000002");

// The client in a language, every dialog starting as on a new machine.
class LanguageClient : public KqLanguageClient
{
public:
    explicit LanguageClient(const QString& language)
        : KqLanguageClient(language, [] { KQ_Model_UISetting::getInstance()->setLastOpenPath(QString()); })
    {
    }
};

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

// How far two colours lie apart: the largest difference of a channel.
int distance(QColor a, QColor b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The pixels of the part, as its window draws it, that stand out from the surface colour.
int inkOn(const QImage& window, const QRect& part, QColor surface)
{
    int ink = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (distance(window.pixelColor(x, y), surface) > 80)
                ++ink;
    return ink;
}

QRect inWindow(const QWidget* part)
{
    return QRect(part->mapTo(part->window(), QPoint(0, 0)), part->size());
}

// The cells of a file dialog's detail view whose size, type or date its column cuts.
QStringList cutDetailCells(QFileDialog* files)
{
    QStringList cut;
    auto* details = files->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details || !details->isVisible() || !details->model())
        return cut;
    const QModelIndex root = details->rootIndex();
    for (int row = 0; row < details->model()->rowCount(root); ++row)
        for (const int column : {1, 2, 3}) {
            const QModelIndex cell = details->model()->index(row, column, root);
            QStyleOptionViewItem option;
            option.initFrom(details);
            option.font = details->font();
            const int needed = details->itemDelegate()->sizeHint(option, cell).width();
            if (needed > details->header()->sectionSize(column))
                cut << QStringLiteral("%1 needs %2 px, has %3").arg(cell.data().toString()).arg(needed).arg(details->header()->sectionSize(column));
        }
    return cut;
}

// A label's text as drawn: whole in its width (an elided one included), else why not.
QString textCut(const QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (needed > room)
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text()).arg(needed).arg(room);
    return QString();
}

// The title buttons of an import or export window: each drawn at rest so that it shows on the
// window's surface, and the window's title shown no more than once.
QStringList titleFaults(QWidget* window)
{
    QStringList faults;
    QTest::qWait(200);
    const QImage face = window->grab().toImage();
    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("m_titlebar"));
    if (!bar)
        return {QStringLiteral("no title bar")};
    const QColor surface = face.pixelColor(inWindow(bar).center().x() - 40, inWindow(bar).center().y());
    for (const char* name : {"m_minButton", "m_closeButton"}) {
        auto* button = bar->findChild<QPushButton*>(QLatin1String(name));
        if (!button || !button->isVisible())
            continue;
        const int ink = inkOn(face, inWindow(button), surface);
        if (ink < 8)
            faults << QStringLiteral("%1 shows %2 pixels on its surface").arg(QLatin1String(name)).arg(ink);
    }
    int titles = 0;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == window->windowTitle())
            ++titles;
    if (titles > 1)
        faults << QStringLiteral("title \"%1\" shown %2 times").arg(window->windowTitle()).arg(titles);
    return faults;
}

QPushButton* titleButton(QWidget* window, const char* name)
{
    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("m_titlebar"));
    return bar ? bar->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// The contact list's "more" menu and its entry.
void moreMenuSteps(User::Script& script, const QString& entry)
{
    script.then("the contact list", [] { User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))); })
        .then("the more menu",
              [] {
                  auto* bar = mainWindow()->findChild<QWidget*>(QStringLiteral("contactTopBar"));
                  auto* more = bar ? bar->findChild<QPushButton*>(QStringLiteral("m_menuButton")) : nullptr;
                  return more && more->isVisible();
              },
              [] { User::click(mainWindow()->findChild<QWidget*>(QStringLiteral("contactTopBar"))->findChild<QPushButton*>(QStringLiteral("m_menuButton"))); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}


QWidget* shownInList(KQ_IM_WImView* list, QWidget* row)
{
    if (!row)
        return nullptr;
    list->scrollTo(list->indexAt(row->geometry().center()), QAbstractItemView::PositionAtCenter);
    QTest::qWait(50);
    return row;
}

// Two labels of a row: each text whole (or cut with "…") in its label, both inside the row, apart.
QStringList apartInRow(QWidget* row, const QLabel* left, const QLabel* right)
{
    QStringList faults;
    for (const QLabel* label : {left, right}) {
        if (!label || !label->isVisible()) {
            faults << QStringLiteral("a label is not shown");
            return faults;
        }
        if (const QString cut = textCut(label); !cut.isEmpty())
            faults << cut;
        const QRect at = KqRowFit::inRow(label, row);
        const QRect seen = label->visibleRegion().boundingRect();
        if (!row->rect().contains(at) || seen.width() < label->width())
            faults << QStringLiteral("%1 drawn %2 of %3 px wide inside the row").arg(label->objectName()).arg(seen.width()).arg(label->width());
    }
    const int gap = KqRowFit::inRow(right, row).left() - KqRowFit::inRow(left, row).right() - 1;
    if (gap < 2)
        faults << QStringLiteral("%1 and %2 %3 px apart").arg(left->objectName(), right->objectName()).arg(gap);
    return faults;
}

// A long text cut shows "…" where it is cut.
QString elidedOrWhole(const QLabel* label, const QString& whole)
{
    if (label->text() == whole || label->text().contains(QChar(0x2026)))
        return QString();
    return QStringLiteral("%1 shows \"%2\", neither whole nor cut with \"…\"").arg(label->objectName(), label->text());
}

// The entries and sub-menu titles of an open menu drawn cut: shown with "…", or wider than the
// row the menu gives them.
QStringList cutEntries(QMenu* menu)
{
    QStringList faults;
    if (!menu)
        return {QStringLiteral("no menu open")};
    const QFontMetrics metrics(menu->font());
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        QString shown = action->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        const int needed = metrics.horizontalAdvance(shown);
        const int room = menu->actionGeometry(action).width();
        if (shown.contains(QChar(0x2026)) || needed > room)
            faults << QStringLiteral("\"%1\" (%2 px) in a menu row %3 px wide").arg(shown).arg(needed).arg(room);
    }
    return faults;
}

// The menu that opens on the act (which may run it modally), read and closed again.
QStringList cutEntriesOfMenuOpenedBy(const std::function<void()>& open)
{
    QStringList faults;
    User::Script script;
    script.then("the menu", open)
        .then("the menu read",
              [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) && QApplication::activePopupWidget()->isVisible(); },
              [&faults] {
                  QTest::qWait(100);
                  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  faults = cutEntries(menu);
                  menu->close();
              })
        .then("the menu closed", [] { return !QApplication::activePopupWidget(); }, [] {});
    if (!script.run(15000))
        faults << script.failure();
    return faults;
}

// One row for each language a window is looked at in.
// The captions of a form page beside their fields: each caption's text whole in its width (a
// wrapping one, its widest word in its width and its lines in its height), and the fields beside
// them starting at one x of the window. Why not, otherwise.
QStringList captionColumnFaults(const QString& form, const QList<QLabel*>& captions)
{
    QStringList faults;
    QList<int> fieldsAt;
    for (const QLabel* caption : captions) {
        const int room = caption->contentsRect().width() - 2 * caption->margin();
        int needed = caption->fontMetrics().horizontalAdvance(caption->text());
        if (caption->wordWrap()) {
            needed = 0;
            for (const QString& word : caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                needed = qMax(needed, caption->fontMetrics().horizontalAdvance(word));
            if (caption->heightForWidth(caption->width()) > caption->height())
                faults << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4").arg(form, caption->text()).arg(caption->heightForWidth(caption->width())).arg(caption->height());
        }
        if (needed > room)
            faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(form, caption->text()).arg(needed).arg(room);
        // The field beside: the nearest shown sibling to the caption's right on its line.
        const QRect at = caption->geometry();
        QWidget* field = nullptr;
        for (QWidget* w : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != caption && w->isVisible() && w->x() >= at.right() && w->geometry().top() < at.bottom() && w->geometry().bottom() > at.top()
                && (!field || w->x() < field->x()))
                field = w;
        if (!field)
            faults << QStringLiteral("%1: nothing beside \"%2\"").arg(form, caption->text());
        else
            fieldsAt << field->mapTo(field->window(), QPoint(0, 0)).x();
    }
    if (captions.isEmpty())
        faults << form + QStringLiteral(": no captions shown");
    std::sort(fieldsAt.begin(), fieldsAt.end());
    if (!fieldsAt.isEmpty() && fieldsAt.first() != fieldsAt.last())
        faults << QStringLiteral("%1: the fields start at x %2 to %3").arg(form).arg(fieldsAt.first()).arg(fieldsAt.last());
    return faults;
}

// Where the text of a caption or a value is drawn, in its window: a label's text laid out in its
// contents less its margin and indent, as the label paints it; a line edit's (a combo box's own
// field's) from where its cursor stands before the first character; a text edit's from where
// the first cursor of its document stands in its viewport. Null for anything else.
QRect drawnText(QWidget* w)
{
    QWidget* window = w->window();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0 && (align & Qt::AlignLeft))
            room.setLeft(room.left() + indent);
        else if (indent > 0 && (align & Qt::AlignRight))
            room.setRight(room.right() - indent);
        const int flags = int(align) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return label->fontMetrics().boundingRect(room, flags, label->text()).translated(label->mapTo(window, QPoint(0, 0)));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const int at = edit->cursorPosition();
        edit->setCursorPosition(0);
        // The rectangle a line edit gives its cursor starts 5 px before the cursor's line.
        const QPoint start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft() + QPoint(5, 0);
        edit->setCursorPosition(at);
        return QRect(edit->mapTo(window, start), QSize(edit->fontMetrics().horizontalAdvance(edit->displayText()), edit->fontMetrics().height()));
    }
    if (auto* edit = qobject_cast<QTextEdit*>(w)) {
        const QPoint start = edit->viewport()->mapTo(window, edit->cursorRect(QTextCursor(edit->document())).topLeft());
        return QRect(start, QSize(edit->fontMetrics().horizontalAdvance(edit->toPlainText().section(QLatin1Char('\n'), 0, 0)), edit->fontMetrics().height()));
    }
    if (auto* field = w->findChild<QLineEdit*>())
        return drawnText(field);
    return QRect();
}

// A form's shown captions and values, found by their names in the window: each caption's text
// drawn whole inside its label and not before the form's margin line (where its separator line
// starts), all aligned alike with their aligned edges at one x, and every value's text starting
// at one x. Why not, otherwise.
QStringList formColumnFaults(const QString& form, QWidget* window, const char* line, const QStringList& captionNames, const QStringList& valueNames)
{
    QStringList faults;
    QWidget* separator = window->findChild<QWidget*>(QLatin1String(line));
    if (!separator || !separator->isVisible())
        return {form + QStringLiteral(": no %1 shown").arg(QLatin1String(line))};
    const int margin = separator->mapTo(window, QPoint(0, 0)).x();
    QMap<int, QStringList> captionEdges;
    QSet<int> alignments;
    for (const QString& name : captionNames) {
        auto* caption = window->findChild<QLabel*>(name);
        if (!caption || !caption->isVisible())
            continue;
        const QRect text = drawnText(caption);
        const QRect label(caption->mapTo(window, QPoint(0, 0)), caption->size());
        if (text.left() < qMax(label.left(), margin) || text.right() > label.right())
            faults << QStringLiteral("%1: \"%2\" drawn at x %3 to %4, its label %5 to %6, the margin line at %7").arg(form, caption->text())
                          .arg(text.left()).arg(text.right()).arg(label.left()).arg(label.right()).arg(margin);
        const Qt::Alignment align = QStyle::visualAlignment(caption->layoutDirection(), caption->alignment()) & Qt::AlignHorizontal_Mask;
        alignments.insert(int(align));
        captionEdges[align & Qt::AlignRight ? text.right() + 1 : text.left()] << caption->text();
    }
    if (captionEdges.isEmpty())
        faults << form + QStringLiteral(": no captions shown");
    if (alignments.size() > 1 || captionEdges.size() > 1) {
        QStringList at;
        for (auto it = captionEdges.cbegin(); it != captionEdges.cend(); ++it)
            at << QStringLiteral("%1 at %2").arg(it.value().join(QStringLiteral(", "))).arg(it.key());
        faults << QStringLiteral("%1: the captions stand %2 aligned, their edges: %3").arg(form).arg(alignments.size() > 1 ? QStringLiteral("differently") : QStringLiteral("alike"), at.join(QStringLiteral("; ")));
    }
    QMap<int, QStringList> valueStarts;
    for (const QString& name : valueNames)
        if (auto* value = window->findChild<QWidget*>(name); value && value->isVisible())
            valueStarts[drawnText(value).left()] << name;
    if (valueStarts.isEmpty())
        faults << form + QStringLiteral(": no values shown");
    if (valueStarts.size() > 1) {
        QStringList at;
        for (auto it = valueStarts.cbegin(); it != valueStarts.cend(); ++it)
            at << QStringLiteral("%1 at %2").arg(it.value().join(QStringLiteral(", "))).arg(it.key());
        faults << QStringLiteral("%1: the values' texts start at %2").arg(form, at.join(QStringLiteral("; ")));
    }
    return faults;
}

// The widget's shown label whose text starts with name (a group's row adds its member count);
// null when none does.
QWidget* shownText(QWidget* inside, const QString& name)
{
    for (QLabel* label : inside->findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith(name))
            return label;
    return nullptr;
}

// The shown labels of the widget that carry the property, as a form's style sheet picks its captions.
QList<QLabel*> shownCaptions(QWidget* inside, const char* property, const QString& value)
{
    QList<QLabel*> found;
    for (QLabel* label : inside->findChildren<QLabel*>())
        if (label->isVisible() && label->property(property).toString() == value)
            found << label;
    return found;
}

void languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_CN") << "zh_CN";
    QTest::newRow("en_US") << "en_US";
}

} // namespace

class TestAppLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    }

    void cleanup()
    {
        KQ_Contact_FileDialogs::setChooser(nullptr);
    }

    void importWindowsShowTheirTitleButtons_data()
    {
        languageRows();
    }

    // 导入联系人 and 导出联系人 from the contact list's menu, and the result window of an import:
    // minimise and close show on the white surface at rest, the title once; the result window
    // closes with its close button.
    void importWindowsShowTheirTitleButtons()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("people.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n");
        file.write("同事,新同事乙,,,,,,,'+375297005109\r\n");
        file.close();
        KQ_Contact_FileDialogs::setChooser(
            [csv](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&, const QString&) { return csv; });

        QStringList faults;
        const QString exportEntry = translated("KQ_Contact_WTopBarMenu", "导出联系人");
        User::Script exporting;
        moreMenuSteps(exporting, exportEntry);
        exporting.then("the export window", [] { return User::window("KQ_Contact_WLoadOut"); }, [&] {
            QWidget* window = User::window("KQ_Contact_WLoadOut");
            faults << QStringLiteral("export:") << titleFaults(window);
            User::click(titleButton(window, "m_closeButton"));
        });
        QVERIFY2(exporting.run(), qPrintable(exporting.failure()));

        User::Script importing;
        moreMenuSteps(importing, translated("KQ_Contact_WTopBarMenu", "导入联系人"));
        importing
            .then("the import window", [] { return User::window("KQ_Contact_WLoadinSelect"); },
                  [&] {
                      QWidget* window = User::window("KQ_Contact_WLoadinSelect");
                      faults << QStringLiteral("import:") << titleFaults(window);
                      User::click(User::control(window, QStringLiteral("m_selectBtn")));
                  })
            .then("OK", [] { return !User::window("KQ_Contact_WLoadinSelect")->findChild<QLineEdit*>()->text().isEmpty(); },
                  [] { User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_certainBtn"))); });
        QVERIFY2(importing.run(), qPrintable(importing.failure()));
        QPointer<QWidget> result;
        QTRY_VERIFY_WITH_TIMEOUT((result = User::window("KQ_Contact_WLoadinDetail")), 5000);
        // The window opens as the import starts; the picture is of its end.
        QTRY_VERIFY(result->findChild<QProgressBar*>(QStringLiteral("m_progressbar"))->value()
                    == result->findChild<QProgressBar*>(QStringLiteral("m_progressbar"))->maximum());
        faults << QStringLiteral("result:") << titleFaults(result);
        KqUserRoad::screenshot(QStringLiteral("import-result-window-%1").arg(language));
        faults.removeAll(QStringLiteral("export:"));
        faults.removeAll(QStringLiteral("import:"));
        faults.removeAll(QStringLiteral("result:"));
        User::click(titleButton(result, "m_closeButton"));
        QTRY_VERIFY2(!result || !result->isVisible(), "the result window stays after its close button");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    void formCaptionsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // The forms whose captions stand beside their fields, opened as a user opens them: 李娜's
    // details from her recent row's menu and their edit page, the new contact from the contact
    // list's more menu, and the personal page from one's own avatar. In each language every
    // caption is drawn whole and the fields beside them start at one x.
    void formCaptionsWhole()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QStringList faults;
        // The shown detail window once drawn: the captions of its shown page checked, and saved as shot.
        const auto checkDetail = [&faults, &language](const QString& form, const QString& shot) -> QWidget* {
            QWidget* detail = nullptr;
            if (!QTest::qWaitFor([&detail] { return (detail = User::window("KQ_Contact_WContactDetail_RCS")) != nullptr; }, 5000)
                || !QTest::qWaitForWindowExposed(detail))
                return nullptr;
            QTest::qWait(100);
            User::screenshot(detail, QStringLiteral("captions-%1-%2").arg(language, shot));
            QWidget* page = detail->findChild<QStackedWidget*>(QStringLiteral("m_middleWidget"))->currentWidget();
            faults << captionColumnFaults(form, shownCaptions(page, "Side", QStringLiteral("left")));
            return detail;
        };

        // 李娜's details, then their edit page.
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_TEXT, {{"text", QStringLiteral("好的")}});
        QTRY_VERIFY_WITH_TIMEOUT(User::recentRow(QStringLiteral("李娜")) && User::rowMessage(User::recentRow(QStringLiteral("李娜"))).contains(QStringLiteral("好的")), 5000);
        // The message has arrived in full once its toast shows (the row may show it sooner); the
        // toast closed, nothing of it comes later into the road.
        QPointer<QWidget> toast;
        QTRY_VERIFY_WITH_TIMEOUT((toast = qobject_cast<QWidget*>(
                                      KQ_IM_IMWidgetMgr::getInstance()->getWidget(QStringLiteral("TextArrivedNotify-") + LiNa).data()))
                                     && toast->isVisible(),
                                 5000);
        toast->close();
        QTRY_VERIFY(!toast);
        QTest::qWait(200);
        const QString detailEntry = translated("KQ_Recent_MenuContact", "查看个人详情");
        User::Script opening;
        opening.then("李娜's menu", [] { User::rightClick(User::recentRow(QStringLiteral("李娜"))); })
            .then(detailEntry, [detailEntry] { return User::menuWith(detailEntry); }, [detailEntry] { User::choose(detailEntry); });
        QVERIFY2(opening.run(), qPrintable(opening.failure()));
        QWidget* detail = checkDetail(QStringLiteral("details"), QStringLiteral("contact-details"));
        QVERIFY(detail);
        QVERIFY(User::click(detail, QStringLiteral("m_editMyInfoBtn")));
        QTRY_VERIFY(User::control(detail, QStringLiteral("m_saveMyInfoBtn")));
        QCOMPARE(checkDetail(QStringLiteral("details' edit"), QStringLiteral("contact-edit")), detail);
        const QPointer<QWidget> shown(detail);
        QVERIFY(User::click(detail, QStringLiteral("m_cancelEditBtn")));
        if (shown)
            shown->close();
        QTRY_VERIFY(!User::window("KQ_Contact_WContactDetail_RCS"));

        // A new contact.
        User::Script adding;
        moreMenuSteps(adding, translated("KQ_Contact_WTopBarMenu", "新建自定义联系人"));
        QVERIFY2(adding.run(), qPrintable(adding.failure()));
        QWidget* added = checkDetail(QStringLiteral("new contact"), QStringLiteral("new-contact"));
        QVERIFY(added);
        added->close();

        // The personal page.
        QVERIFY(User::click(mainWindow(), QStringLiteral("m_headPictureBtn")));
        QWidget* settings = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((settings = User::window("KQ_Setting_WMainWidget")), 5000);
        QTest::qWait(200);
        User::screenshot(settings, QStringLiteral("captions-%1-personal").arg(language));
        faults << captionColumnFaults(QStringLiteral("personal page"), shownCaptions(settings, "type", QStringLiteral("title"))
                                                                    + shownCaptions(settings, "type", QStringLiteral("contacttitle")));
        settings->close();
        // The pointer back off the recent list, where the right click left it.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    void formValuesInOneColumn_data()
    {
        languageRows();
    }

    // The group and conference forms as a user opens them, each at its smallest size: 研发交流群's
    // details (群组 tab, the row's menu) and their edit mode, the booking form (会议 tab, 预定会议),
    // and 季度总结会's details (its row's menu) and their edit mode. In each the captions are drawn
    // whole, aligned alike with their aligned edges at one x, and the values' texts start at one x.
    void formValuesInOneColumn()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QStringList faults;
        const auto check = [&faults, &language](QWidget* window, const QString& form, const char* line, const QStringList& captions,
                                                const QStringList& values) {
            window->resize(window->minimumSize());
            QTest::qWait(200);
            User::screenshot(window, QStringLiteral("columns-%1-%2").arg(language, QString(form).replace(QLatin1Char(' '), QLatin1Char('-'))));
            faults << formColumnFaults(form, window, line, captions, values);
        };
        // The row showing that name in the main window's shown tab, and the entry of its menu.
        const auto rowMenu = [](const QString& name, const QString& entry) {
            User::Script road;
            road.then(name, [name] { return shownText(mainWindow(), name); }, [name] { User::rightClick(shownText(mainWindow(), name)); })
                .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
            return road.run() ? QString() : road.failure();
        };

        // 研发交流群, which the user administers.
        QVERIFY(User::click(mainWindow(), QStringLiteral("m_bGroupButton")));
        QString failed = rowMenu(QStringLiteral("研发交流群"), translated("KQ_Group_GroupRightMenu", "管理群组"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QWidget* group = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((group = User::window("KQ_Group_WGroupDetailWidget")), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(group));
        const QStringList groupCaptions{"m_gDNameLab", "m_gDAdminLab", "m_gDSummaryLab", "m_gDAnnoLab", "m_gDAuthLab"};
        check(group, QStringLiteral("group details"), "m_btnBottomLine", groupCaptions, {"m_gDNameLineEdit", "m_gDAdminDataLab", "m_gDSummaryTextEdit", "m_gDAnnoTextEdit", "m_gDAuthTip"});
        QVERIFY(User::click(group, QStringLiteral("m_editGroupDataBtn")));
        QTRY_VERIFY(User::control(group, QStringLiteral("m_saveBtn")));
        check(group, QStringLiteral("group details edit"), "m_btnBottomLine", groupCaptions, {"m_gDNameLineEdit", "m_gDSummaryTextEdit", "m_gDAnnoTextEdit"});
        QVERIFY(User::click(group, QStringLiteral("m_cancelBtn")));
        group->close();

        // The booking form.
        const QStringList meetingCaptions{"m_templet", "m_subject", "m_meetingType", "m_joinID", "m_meetingID", "m_adminPasword", "m_guestPasword",
                                          "m_date", "m_startTime", "m_timeDuration", "m_personCount", "m_person"};
        const QStringList editValues{"m_templetBox", "m_subjectEdit", "m_dateEdit", "m_startTimeHour", "m_durTimeHour", "m_countEdit"};
        QVERIFY(User::click(mainWindow(), QStringLiteral("m_bMeetingButton")));
        QVERIFY(User::click(mainWindow(), QStringLiteral("m_orderMeeting")));
        QWidget* booking = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((booking = User::window("KQ_Meeting_WCreateMeeting")), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(booking));
        check(booking, QStringLiteral("booking"), "m_infoSegmentation", meetingCaptions, editValues);
        QVERIFY(User::click(booking, QStringLiteral("m_cancel")));
        QTRY_VERIFY(!User::window("KQ_Meeting_WCreateMeeting"));

        // 季度总结会, tomorrow, which the user chairs.
        failed = rowMenu(QStringLiteral("季度总结会"), translated("KQ_Meeting_WRightMenu", "查看详情"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QWidget* detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((detail = User::window("KQ_Meeting_WDetail")), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(detail));
        check(detail, QStringLiteral("conference details"), "m_infoSegmentation", meetingCaptions,
              {"m_showSubject", "m_showMeetingType", "m_showJoinID", "m_showMeetingID", "m_showAdminPasword", "m_showGuestPasword", "m_showData",
               "m_showStartHour", "m_showDurHour", "m_showCount"});
        QVERIFY(User::click(detail, QStringLiteral("m_editeMeeting")));
        QTRY_VERIFY(User::control(detail, QStringLiteral("m_saveTemplet")));
        check(detail, QStringLiteral("conference edit"), "m_infoSegmentation", meetingCaptions, editValues);
        QVERIFY(User::click(detail, QStringLiteral("m_cancel")));
        detail->close();

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    void smallestSizes_data()
    {
        languageRows();
    }

    // The main window and 李娜's chat at their smallest sizes, with 李娜's messages of each kind:
    // every part named below drawn whole where it belongs.
    void smallestSizes()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QStringList faults;
        const auto fault = [&faults](const QString& part, const QStringList& found) {
            for (const QString& f : found)
                if (!f.isEmpty())
                    faults << part + QStringLiteral(": ") + f;
        };
        QWidget* main = mainWindow();
        main->resize(1, 1);
        QTest::qWait(300);

        // A long last message in the recent list.
        QString longText;
        for (int i = 0; longText.size() < 200; ++i)
            longText += QStringLiteral("明天上午十点在三号会议室讨论第%1季度的预算 ").arg(i);
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_TEXT, {{"text", longText}});
        QWidget* recent = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((recent = KqUserRoad::recentRow(QStringLiteral("李娜"))) && recent->isVisible(), 5000);
        QTRY_VERIFY(KqUserRoad::rowTime(recent).size() > 0);
        QTest::qWait(200);
        {
            auto* message = recent->findChild<QLabel*>(QStringLiteral("m_sigInfoLab"));
            auto* time = recent->findChild<QLabel*>(QStringLiteral("m_timeLab"));
            fault(QStringLiteral("recent row"), apartInRow(recent, message, time));
            fault(QStringLiteral("recent row"), {elidedOrWhole(message, longText.trimmed())});
            // The group verification row's note the same way.
            QWidget* notices = main->findChild<QWidget*>(QStringLiteral("KQ_Recent_ItemSystemMsgWidget"));
            auto* recentList = main->findChild<KQ_Recent_WRecentView*>();
            QVERIFY(notices && recentList);
            recentList->scrollTo(recentList->indexAt(notices->geometry().center()));
            QTest::qWait(100);
            fault(QStringLiteral("system row"), apartInRow(notices, notices->findChild<QLabel*>(QStringLiteral("m_msgNoteLab")),
                                                           notices->findChild<QLabel*>(QStringLiteral("m_timeLab"))));
        }

        // The status button: its arrow beside its text, not over it.
        {
            auto* status = main->findChild<QPushButton*>(QStringLiteral("m_statBtn"));
            QVERIFY(status && status->isVisible());
            const QString text = status->text();
            const QImage withText = main->grab(inWindow(status)).toImage();
            status->setText(QString());
            const QImage arrowOnly = main->grab(inWindow(status)).toImage();
            status->setText(text);
            const QColor surface = withText.pixelColor(0, 0);
            int arrowLeft = arrowOnly.width();
            int arrowRight = -1;
            for (int x = 0; x < arrowOnly.width(); ++x)
                for (int y = 0; y < arrowOnly.height(); ++y)
                    if (distance(arrowOnly.pixelColor(x, y), surface) > 60) {
                        arrowLeft = qMin(arrowLeft, x);
                        arrowRight = qMax(arrowRight, x);
                    }
            int textRight = -1;
            for (int x = 0; x < withText.width(); ++x)
                for (int y = 0; y < withText.height(); ++y)
                    if (distance(withText.pixelColor(x, y), surface) > 60 && (x < arrowLeft || x > arrowRight))
                        textRight = qMax(textRight, x);
            if (arrowRight < 0)
                faults << QStringLiteral("status: no arrow drawn");
            else if (textRight < 0 || textRight >= arrowLeft || status->fontMetrics().horizontalAdvance(text) + 2 > arrowLeft)
                faults << QStringLiteral("status: \"%1\" (%2 px) reaches the arrow at %3").arg(text).arg(status->fontMetrics().horizontalAdvance(text)).arg(arrowLeft);
        }

        // 李娜's chat, at its smallest.
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size() == 1);
        KQ_IM_WIMWidget* chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().first().data();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        auto* list = chat->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
        QVERIFY(list);
        const QString card = QStringLiteral("亚历山德拉·康斯坦丁诺夫娜·罗日杰斯特文斯卡娅");
        const QString recording = QStringLiteral("/tmp/call-recording-with-a-rather-long-name-2026-12-15.wav");
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_TEXT, {{"text", QStringLiteral("好的")}});
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_IPSMS, {{"text", QStringLiteral("收到")}});
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_VCARD, {{"text", card + QStringLiteral("||+375291234567")}});
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_RECORD, {{"filePath", recording}});
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_NOTIFICATION, {{"text", QStringLiteral("王强,赵敏")}});
        QTRY_VERIFY_WITH_TIMEOUT(!KqUserRoad::shownRowsOf(list, "KQ_IM_NotificationMsg").isEmpty(), 5000);
        chat->resize(1, 1);
        QTRY_VERIFY(chat->width() > 1);
        QTest::qWait(300);
        KqUserRoad::screenshot(QStringLiteral("chat-smallest-%1").arg(language));

        // The message area shows more than the input.
        {
            const int area = chat->messageView()->height();
            const int input = chat->inputWidget()->height();
            if (area < input || area < 3 * list->fontMetrics().height() + 40)
                faults << QStringLiteral("chat: message area %1 px high, input %2 px").arg(area).arg(input);
        }
        // The header's avatar whole.
        {
            auto* avatar = chat->titleBar()->findChild<QLabel*>(QStringLiteral("m_imHeadPicture"));
            QVERIFY(avatar && avatar->isVisible());
            const QRect seen = avatar->visibleRegion().boundingRect();
            if (seen != avatar->rect())
                faults << QStringLiteral("avatar: %1 x %2 of %3 x %4 shown").arg(seen.width()).arg(seen.height()).arg(avatar->width()).arg(avatar->height());
            for (const QPoint corner : {avatar->rect().bottomLeft() + QPoint(2, -2), avatar->rect().bottomRight() - QPoint(2, 2),
                                        QPoint(avatar->width() / 2, avatar->height() - 2)}) {
                QWidget* top = chat->childAt(avatar->mapTo(chat, corner));
                if (top != avatar && !(top && avatar->isAncestorOf(top)))
                    faults << QStringLiteral("avatar: %1 drawn over its bottom").arg(top ? top->objectName() : QStringLiteral("nothing"));
            }
        }
        // A card's long name within its field.
        {
            QWidget* row = shownInList(list, KqUserRoad::shownRowsOf(list, "KQ_IM_VcardMsg").value(0));
            auto* name = row->findChild<QLabel*>(QStringLiteral("m_nameEdit"));
            QWidget* field = row->findChild<QWidget*>(QStringLiteral("m_wbottom"));
            fault(QStringLiteral("card"), {textCut(name), elidedOrWhole(name, card)});
            if (!QRect(QPoint(0, 0), field->size()).contains(QRect(name->mapTo(field, QPoint(0, 0)), name->size()))
                || name->fontMetrics().horizontalAdvance(name->text()) > field->width() - name->x())
                faults << QStringLiteral("card: the name runs past its field");
        }
        // A recording's file name and end time.
        {
            QWidget* row = shownInList(list, KqUserRoad::shownRowsOf(list, "KQ_IM_RecordingMsg").value(0));
            auto* name = row->findChild<QLabel*>(QStringLiteral("m_labFileName"));
            fault(QStringLiteral("recording"), apartInRow(row, name, row->findChild<QLabel*>(QStringLiteral("m_timeEndLab"))));
            fault(QStringLiteral("recording"), {elidedOrWhole(name, recording.mid(5))});
        }
        // A one-line SMS bubble as high as a one-line text bubble.
        {
            const auto bubbleHeight = [](QWidget* row) {
                QWidget* bubble = row ? row->findChild<QWidget*>(QStringLiteral("m_wContentLeft")) : nullptr;
                return bubble && bubble->isVisible() ? bubble->height() : -1;
            };
            QWidget* sms = shownInList(list, KqUserRoad::shownRowsOf(list, "KQ_IM_SMSMsg").value(0));
            const int smsHeight = bubbleHeight(sms);
            int textHeight = -1;
            for (QWidget* row : KqUserRoad::shownRowsOf(list, "KQ_IM_TextMsg"))
                if (const int h = bubbleHeight(shownInList(list, row)); h > 0 && (textHeight < 0 || h < textHeight))
                    textHeight = h;
            QVERIFY(smsHeight > 0 && textHeight > 0);
            if (smsHeight > textHeight + 2)
                faults << QStringLiteral("sms: a one-line bubble %1 px high, a one-line text %2 px").arg(smsHeight).arg(textHeight);
        }
        // A membership notice's time clear of the title or of the names, whichever line it shares.
        {
            QWidget* row = shownInList(list, KqUserRoad::shownRowsOf(list, "KQ_IM_NotificationMsg").value(0));
            auto* title = row->findChild<QLabel*>(QStringLiteral("m_titleLab"));
            auto* time = row->findChild<QLabel*>(QStringLiteral("m_timeLab"));
            auto* names = row->findChild<QLabel*>(QStringLiteral("m_nameLab"));
            QVERIFY(title && time && names);
            const bool besideTitle = KqRowFit::inRow(time, row).center().y() == KqRowFit::inRow(title, row).center().y();
            fault(QStringLiteral("notice"), apartInRow(row, besideTitle ? title : names, time));
        }
        KqUserRoad::screenshot(QStringLiteral("chat-smallest-rows-%1").arg(language));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    void promptButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("road");
        for (const char* language : {"zh_CN", "en_US"})
            for (const char* road : {"close chat", "exit", "close main window", "close merged chat"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), QLatin1String(road))))
                    << QString::fromLatin1(language) << QString::fromLatin1(road);
    }

    // The prompts that ask before closing or exiting: a chat's close button and the main menu's
    // 退出 with a message typed and not sent, the main window's close button, the close button of
    // a chat merged with another. OK and Cancel stand apart, at the right, where the line above
    // them ends.
    void promptButtons()
    {
        QFETCH(QString, language);
        QFETCH(QString, road);
        LanguageClient session(language);
        QVERIFY(session.ready());
        const bool merged = road == QLatin1String("close merged chat");
        KQ_Model_UISetting::getInstance()->setMergeImWidget(merged);
        KQ_Model_UISetting::getInstance()->setMFClosePrompt(true);
        if (merged) {
            QVERIFY(KqUserRoad::openRecent(QStringLiteral("小王")));    // 王强, by his remark name
            QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size() == 1);
        }
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size() == (merged ? 2 : 1));
        KQ_IM_WIMWidget* chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().last().data();
        QTRY_VERIFY(chat->isVisible());
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        if (road == QLatin1String("close chat") || road == QLatin1String("exit")) {
            User::click(editor);
            QTest::keyClicks(editor, QStringLiteral("see you"));
        }
        QString where;
        KqUserRoad::whenModalShows([&](QWidget* prompt) {
            auto* ok = prompt->findChild<QPushButton*>(QStringLiteral("m_okBtn"));
            auto* cancel = prompt->findChild<QPushButton*>(QStringLiteral("m_cancelBtn"));
            auto* line = prompt->findChild<QLabel*>(QStringLiteral("m_Segmentation"));
            if (!ok || !cancel || !line)
                return false;
            QTest::qWait(200);
            const QRect okAt = inWindow(ok);
            const QRect cancelAt = inWindow(cancel);
            const QRect lineAt = inWindow(line);
            const int gap = cancelAt.left() - okAt.right() - 1;
            if (gap < 4 || cancelAt.right() != lineAt.right() || okAt.top() != cancelAt.top())
                where = QStringLiteral("%1: OK %2..%3, Cancel %4..%5, the line ends at %6").arg(QLatin1String(prompt->metaObject()->className()))
                            .arg(okAt.left()).arg(okAt.right()).arg(cancelAt.left()).arg(cancelAt.right()).arg(lineAt.right());
            KqUserRoad::screenshot(QStringLiteral("prompt-%1-%2").arg(QString(road).replace(QLatin1Char(' '), QLatin1Char('-')), language));
            User::click(cancel);
            where += QStringLiteral(" ");
            return true;
        });
        if (road == QLatin1String("exit"))
            QVERIFY(KqUserRoad::chooseMainMenu(translated("KQ_MainframeMainMenu", "退出")));
        else if (road == QLatin1String("close main window"))
            QVERIFY(User::click(mainWindow()->findChild<KQ_Common_WTitleBar*>()->findChild<QPushButton*>(QStringLiteral("m_closeButton"))));
        else
            QVERIFY(User::click(chat->titleBar()->findChild<QPushButton*>(QStringLiteral("m_closeButton"))));
        // Under a loaded machine the prompt may take a while to come up after the click.
        QTRY_VERIFY_WITH_TIMEOUT(!where.isEmpty(), 20000);
        QVERIFY2(where.trimmed().isEmpty(), qPrintable(where));
        chat->inputWidget()->clearText();
        KQ_Model_UISetting::getInstance()->setMergeImWidget(true);
    }

    void fileDialogs_data()
    {
        languageRows();
    }

    // The chat's file button opens in the home folder on a new machine, then where the last file
    // was chosen; 李娜's file's 另存为 starts in the received-files folder, then where the last file
    // was chosen, titled in the client's language, the sizes whole; a name taken in the
    // received-files folder is asked about in the client's own question box.
    void fileDialogs()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("议程-agenda.txt"));
        QFile file(mine);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(18500, 'x')) > 0);
        file.close();
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size() == 1);
        KQ_IM_WIMWidget* chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().first().data();
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        auto* list = chat->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
        auto* fileButton = chat->toolBar()->findChild<QPushButton*>(QStringLiteral("m_fileButton"));
        QVERIFY(fileButton && fileButton->isVisible());

        struct Seen
        {
            QString title;
            QString folder;
            QStringList cutSizes;
        };
        // Reads the file dialog once it has listed its folder, then picks the file (or cancels).
        const auto answer = [](Seen& seen, const QString& pick) {
            KqUserRoad::whenModalShows([&seen, pick](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files)
                    return false;
                QTest::qWait(600);
                seen.title = files->windowTitle();
                seen.folder = files->directory().absolutePath();
                seen.cutSizes = cutDetailCells(files);
                if (pick.isEmpty()) {
                    files->reject();
                } else {
                    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    name->setText(pick);
                    QTest::keyClick(name, Qt::Key_Return);
                }
                return true;
            });
        };

        // Sending: home at first, then the folder of the file sent.
        Seen first;
        answer(first, mine);
        User::click(fileButton);
        QTRY_VERIFY_WITH_TIMEOUT(!first.folder.isEmpty(), 10000);
        QCOMPARE(first.folder, QDir::homePath());
        QTRY_VERIFY_WITH_TIMEOUT(!KqUserRoad::shownRowsOf(list, "KQ_IM_FileSendMsg").isEmpty(), 5000);
        Seen again;
        answer(again, QString());
        User::click(fileButton);
        QTRY_VERIFY_WITH_TIMEOUT(!again.folder.isEmpty(), 10000);
        QCOMPARE(again.folder, QFileInfo(dir.path()).canonicalFilePath());
        QVERIFY2(again.cutSizes.isEmpty(), qPrintable(again.cutSizes.join(QStringLiteral("; "))));

        // Saving 李娜's report: from the received-files folder at first.
        const QString received = KQ_Model_UISetting::getInstance()->getFileSavePath();
        KQ_Model_UISetting::getInstance()->setLastOpenPath(QString());
        QFile taken(QDir(received).filePath(QStringLiteral("季度报告.pdf")));
        QVERIFY(taken.open(QIODevice::WriteOnly) && taken.write("old") == 3);
        taken.close();
        XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, EN_IM_MSG_FILE,
                                                   {{"fileName", QStringLiteral("季度报告.pdf")}, {"fileSize", 18500}, {"data", QByteArray(18500, 'r')}});
        QWidget* offer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((offer = KqUserRoad::shownRowsOf(list, "KQ_IM_FileReceMsg").value(KqUserRoad::shownRowsOf(list, "KQ_IM_FileReceMsg").size() - 1)) && offer->findChild<QPushButton*>(QStringLiteral("m_saveAsFile"))->isVisibleTo(offer), 5000);
        shownInList(list, offer);
        Seen saving;
        answer(saving, QString());
        User::click(offer->findChild<QPushButton*>(QStringLiteral("m_saveAsFile")));
        QTRY_VERIFY_WITH_TIMEOUT(!saving.folder.isEmpty(), 10000);
        QCOMPARE(saving.title, translated("KQ_IM_ReceivedFile", "另存为"));
        QVERIFY(saving.title != QLatin1String("Save File"));
        QCOMPARE(saving.folder, QFileInfo(received).canonicalFilePath());
        QVERIFY2(saving.cutSizes.isEmpty(), qPrintable(saving.cutSizes.join(QStringLiteral("; "))));

        // Accepting it where the name is taken: the client's question box, 确定 and 取消.
        QString asked;
        KqUserRoad::whenModalShows([&asked](QWidget* dialog) {
            if (qobject_cast<QMessageBox*>(dialog)) {
                asked = QStringLiteral("QMessageBox");
                dialog->close();
                return true;
            }
            auto* question = qobject_cast<KQ_Common_TipsDialog*>(dialog);
            if (!question)
                return false;
            QTest::qWait(200);
            auto* ok = question->findChild<QPushButton*>(QStringLiteral("m_certainBtn"));
            const QImage face = question->grab().toImage();
            const QColor fill = face.pixelColor(inWindow(ok).left() + 3, inWindow(ok).center().y());
            asked = fill == QColor(0x2F, 0x7B, 0xD9) ? QStringLiteral("styled") : QStringLiteral("OK drawn %1").arg(fill.name());
            User::click(question->findChild<QPushButton*>(QStringLiteral("m_cancelBtn")));
            return true;
        });
        User::click(offer->findChild<QPushButton*>(QStringLiteral("m_receFile")));
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 5000);
        QCOMPARE(asked, QStringLiteral("styled"));
    }

    void contactFileDialogsShowTheirCellsWhole_data()
    {
        languageRows();
    }

    // The import's 浏览 and its template's download open Qt's dialog on the folder last chosen:
    // a file's size, type and date are shown whole there, as in the chat's dialogs.
    void contactFileDialogsShowTheirCellsWhole()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("people.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(689, 'x')) == 689);
        file.close();
        KQ_Model_UISetting::getInstance()->setLastOpenPath(dir.path());

        QMap<QString, QStringList> cut;
        const auto measure = [&cut](const QString& which) {
            KqUserRoad::whenModalShows([&cut, which](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files)
                    return false;
                QTest::qWait(600);
                // The file listed, so that its cells are looked at.
                const auto* details = files->findChild<QTreeView*>(QStringLiteral("treeView"));
                const int listed = details && details->model() ? details->model()->rowCount(details->rootIndex()) : 0;
                cut[which] = cutDetailCells(files) << QStringLiteral("listed %1").arg(listed);
                files->reject();
                return true;
            });
        };
        User::Script importing;
        moreMenuSteps(importing, translated("KQ_Contact_WTopBarMenu", "导入联系人"));
        importing.then("the import window", [] { return User::window("KQ_Contact_WLoadinSelect"); },
                       [&] { measure(QStringLiteral("open")); User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_selectBtn"))); })
            .then("the template's download", [&] { return cut.contains(QStringLiteral("open")); },
                  [&] { measure(QStringLiteral("save")); User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_downloadBtn"))); })
            .then("closed", [&] { return cut.contains(QStringLiteral("save")); },
                  [] { User::window("KQ_Contact_WLoadinSelect")->close(); });
        QVERIFY2(importing.run(), qPrintable(importing.failure()));
        for (const QString& which : {QStringLiteral("open"), QStringLiteral("save")})
            QVERIFY2(cut.value(which) == QStringList{QStringLiteral("listed 1")}, qPrintable(which + QStringLiteral(": ") + cut.value(which).join(QStringLiteral("; "))));
    }

    void menusShowTheirEntriesWhole_data()
    {
        languageRows();
    }

    // The contact list's more menu, a chat group's and a multi-party chat's row menus of the
    // recent list: every entry and sub-menu title whole (the menus grow for a longer translation).
    void menusShowTheirEntriesWhole()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        QStringList faults;
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        auto* bar = mainWindow()->findChild<QWidget*>(QStringLiteral("contactTopBar"));
        QPushButton* more = bar ? bar->findChild<QPushButton*>(QStringLiteral("m_menuButton")) : nullptr;
        QTRY_VERIFY(more && more->isVisible());
        for (const QString& cut : cutEntriesOfMenuOpenedBy([more] { User::click(more); }))
            faults << QStringLiteral("contact list: ") + cut;
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bRecentButton")));
        for (const QString& chat : {QStringLiteral("研发交流群"), QStringLiteral("周末活动讨论")}) {
            QTRY_VERIFY2(User::recentRow(chat), qPrintable(chat));
            for (const QString& cut : cutEntriesOfMenuOpenedBy([chat] { User::rightClick(User::recentRow(chat)); }))
                faults << chat + QStringLiteral(": ") + cut;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }
};

KQ_TEST_MAIN(TestAppLooks)

#include "tst_kq_app_looks_xcb.moc"
