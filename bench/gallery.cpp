// A tool, not a test: opens each base of the common framework with the client's sheets applied
// and saves a PNG grab of each into the folder given (default: "gallery" in the current folder),
// for the screenshots of the look. Run by hand: build/bench/bench_gallery [folder].

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <cstdio>
#include <map>
#include <memory>

#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_lineedit.h"
#include "kq_common_menu.h"
#include "kq_common_qssdialog.h"
#include "kq_common_qssvideowindow.h"
#include "kq_common_qsswindow.h"
#include "kq_common_scrollbar.h"
#include "kq_common_selectgroupdialog.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wcard.h"
#include "kq_common_wcombobox.h"
#include "kq_common_wdetail.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_winputgroupname.h"
#include "kq_common_winputtextdlg.h"
#include "kq_common_wmessagebox.h"
#include "kq_common_wpanel.h"
#include "kq_common_wtitlebar.h"
#include "kq_testenv.h"

namespace {

// Makes one sample widget for each entry of a table that maps a picture name to a function, shows
// it, waits until it is exposed and saves a grab under that name. The make functions and the
// lambdas in the table fill the widgets with sample content, and SampleDetail does the same for
// the detail base. main prepares the platform, the resources, the font and the application sheet
// first, because the widgets take their look from these. One widget lives at a time, and a failed
// picture is counted without stopping the rest.
class SampleDetail : public KQ_Common_WDetail
{
public:
    SampleDetail()
    {
        auto* layout = new QVBoxLayout(this);
        setMarginWidth(20);
        layout->addWidget(new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::TitleLabel | KQ_Common_WTitleBar::CloseButton));
        auto* label = new QLabel(QStringLiteral("张三\n产品部  工程师"), this);
        label->setContentsMargins(16, 8, 16, 16);
        layout->addWidget(label);
        resize(320, 200);
    }
    void updateContent() override {}
};

// A frameless window with a full title bar over a list with the styled scroll bar.
QWidget* makeWindow()
{
    auto* window = new KQ_Common_QssWindow;
    // The image is cut 24 pixels in from each side and the border is just as wide, so the corners
    // keep their size while the edges stretch. Changing one number without the other would distort
    // the frame. The type selector keeps the rule off the child widgets.
    window->setStyleSheet(QStringLiteral(
        "KQ_Common_QssWindow { border-image: url(:/image/common/window_frame.svg) 24 24 24 24 stretch stretch;"
        " border-width: 24px; }"));
    auto* layout = new QVBoxLayout(window);
    layout->setSpacing(0);
    window->setMarginWidth(20);
    auto* bar = new KQ_Common_WTitleBar(window, KQ_Common_WTitleBar::TitleLabel | KQ_Common_WTitleBar::MinButton
                                                    | KQ_Common_WTitleBar::MaxButton | KQ_Common_WTitleBar::CloseButton);
    bar->setTitle(QStringLiteral("窗口标题 Window title"));
    layout->addWidget(bar);
    auto* list = new QListWidget(window);
    list->setFrameShape(QFrame::NoFrame);
    // The transparent background lets the window's own frame image show through behind the rows.
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; padding: 0px 4px 4px 12px; }"));
    // The list takes ownership of the new bar and deletes the one it had.
    list->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, list));
    // Forty rows cannot fit into a window 300 pixels high, as each would have to be under 8
    // pixels, so the scroll bar has a range to show.
    for (int i = 0; i < 40; ++i)
        list->addItem(QStringLiteral("联系人 Contact %1").arg(i + 1));
    layout->addWidget(list);
    window->resize(360, 300);
    return window;
}

QWidget* makeBlueTitleBar()
{
    auto* strip = new QWidget;
    // The selector names the strip by its object name, so the blue is not inherited by the title
    // bar and its buttons. The name set on the next line must stay the same as the one here.
    strip->setStyleSheet(QStringLiteral("QWidget#strip { background: #2F7BD9; }"));
    strip->setObjectName(QStringLiteral("strip"));
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new KQ_Common_WTitleBar(strip, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::MaxButton
                                                   | KQ_Common_WTitleBar::CloseButton, 1);
    layout->addWidget(bar);
    strip->resize(240, 32);
    return strip;
}

// Puts a line edit, a combo box and a button on one white panel. As with the blue strip, the
// object-name selector limits the background to the panel, so the controls keep their own look.
QWidget* makeInputs()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("inputs"));
    panel->setStyleSheet(QStringLiteral("QWidget#inputs { background: #FFFFFF; }"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* edit = new KQ_COMMON_LineEdit(panel);
    edit->setPlaceholderText(QStringLiteral("搜索联系人"));
    layout->addWidget(edit);
    auto* combo = new KQ_Common_WComboBox(panel);
    combo->setItemHeight(5, 26);
    combo->addItems({QStringLiteral("我的好友"), QStringLiteral("同事"), QStringLiteral("家人")});
    combo->setCurrentIndex(1);
    combo->setEditable(false);
    layout->addWidget(combo);
    auto* button = new KQ_Common_Button(panel);
    button->setText(QStringLiteral("按钮 Button"));
    layout->addWidget(button);
    panel->resize(280, 160);
    return panel;
}

// Collects the states a menu entry can be drawn in: plain, overlong, checked, with a submenu, and
// disabled. The actions and the submenu get a parent because addAction and addMenu do not take
// ownership; deleting the menu then frees them.
QWidget* makeMenu()
{
    auto* menu = new KQ_Common_Menu;
    menu->setStyleSheet(readTextFile(QStringLiteral(":/qss/qmenu.qss")));
    menu->addAction(new KQ_Common_Action(QStringLiteral("发起聊天"), menu));
    menu->addAction(new KQ_Common_Action(QStringLiteral("一个很长很长很长的分组名称 with a long tail"), menu));
    auto* checked = new KQ_Common_Action(QStringLiteral("置顶"), menu);
    // Comes before setChecked, since a check mark takes effect only on a checkable action.
    checked->setCheckable(true);
    checked->setChecked(true);
    menu->addAction(checked);
    menu->addSeparator();
    // Never opened here, so the picture shows just its entry in the parent menu.
    auto* sub = new KQ_Common_Menu(menu);
    sub->setTitle(QStringLiteral("移动到分组"));
    sub->addAction(new KQ_Common_Action(QStringLiteral("同事"), sub));
    menu->addMenu(sub);
    auto* disabled = new KQ_Common_Action(QStringLiteral("删除联系人"), menu);
    disabled->setEnabled(false);
    menu->addAction(disabled);
    return menu;
}

QWidget* makeVideoWindow()
{
    auto* video = new KQ_Common_QssVideoWindow;
    video->setBorderResizable(true, 10);
    auto* layout = new QVBoxLayout(video);
    auto* label = new QLabel(QStringLiteral("视频 Video"), video);
    label->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    video->resize(320, 180);
    return video;
}

// Holds functions instead of widgets, because a widget cannot exist before QApplication and each
// should be created only when its turn comes. The key becomes the file name, so it must be unique
// and valid as one; of two equal keys the map would keep a single entry. The map is sorted, so the
// pictures are made in key order, from card to window, whatever the order below.
const std::map<QString, std::function<QWidget*()>>& factories()
{
    static const std::map<QString, std::function<QWidget*()>> table = {
        {QStringLiteral("window"), makeWindow},
        {QStringLiteral("titlebar_blue"), makeBlueTitleBar},
        {QStringLiteral("tips_short"),
         [] { return new KQ_Common_TipsDialog(20, QStringLiteral("删除联系人后将无法恢复，确定删除？")); }},
        {QStringLiteral("tips_long"),
         [] {
             // Long enough to need more than one line, in contrast to tips_short.
             auto* tips = new KQ_Common_TipsDialog(20, QStringLiteral("无法连接服务器，请检查网络！请确认网络连接正常后再次登录，"
                                                                      "如果问题持续存在，请联系管理员检查服务器设置。"));
             tips->hideCancelButton();
             return tips;
         }},
        {QStringLiteral("exit_prompt"),
         [] {
             auto* prompt = new KQ_Common_WExitPrompt;
             prompt->setExitPromptType(6);
             return prompt;
         }},
        {QStringLiteral("message_box"),
         [] {
             auto* box = new KQ_Common_WMessageBox;
             box->setText(QStringLiteral("您创建的群组已达到最大数量，无法再创建"));
             return box;
         }},
        {QStringLiteral("input_text"),
         [] {
             auto* dlg = new KQ_Common_WInputTextDlg(20, QStringLiteral("修改备注名"), QStringLiteral("请输入备注名"));
             return dlg;
         }},
        {QStringLiteral("input_group_name"), [] { return new KQ_Common_WInputGroupName; }},
        {QStringLiteral("select_group"),
         [] {
             return new KQ_Common_SelectGroupDialog(20, {QStringLiteral("我的好友"), QStringLiteral("同事")});
         }},
        {QStringLiteral("inputs"), makeInputs},
        {QStringLiteral("menu"), makeMenu},
        {QStringLiteral("card"),
         [] {
             auto* card = new KQ_Common_WCard;
             auto* layout = new QVBoxLayout(card);
             card->setMarginWidth(20);
             // Nested so that its 16 pixels of padding add to the margin that setMarginWidth gives
             // the card. The label gets the card as its parent when addLayout attaches this
             // layout.
             auto* inner = new QVBoxLayout;
             inner->setContentsMargins(16, 16, 16, 16);
             inner->addWidget(new QLabel(QStringLiteral("张三\n产品部"), card));
             layout->addLayout(inner);
             card->resize(260, 140);
             return card;
         }},
        {QStringLiteral("detail"), [] { return new SampleDetail; }},
        {QStringLiteral("video_window"), makeVideoWindow},
    };
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    // Has to happen before QApplication is constructed, which is when the platform plugin is
    // chosen. A value set by the caller wins, so the tool can still run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps point-sized text equal from one machine to the next, so pictures can be
    // compared.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    KqTest::registerBundles();
    KqTest::pinFont();
    // The sheets that start-up puts into the application-wide sheet.
    QString sheet;
    // The order matters: where two rules are equally specific, the one from the later sheet wins.
    // The texts are joined first because setStyleSheet replaces the previous sheet. The paths are
    // Qt resources, so the bundles must be registered by now.
    for (const char* name : {"qmenu", "common", "kq_common_wtitlebar", "kq_common_wmessagebox", "kq_common_winputtextdlg",
                             "kq_common_wtableview", "kq_common_wstatusicon", "kq_common_wtextprompt"})
        sheet += readTextFile(QStringLiteral(":/qss/%1.qss").arg(QLatin1String(name)));
    app.setStyleSheet(sheet);

    // Without an argument value() returns the default, a path relative to the current folder.
    const QString dir = app.arguments().value(1, QStringLiteral("gallery"));
    // An existing folder is fine. If it cannot be made, each save below fails and is reported.
    QDir().mkpath(dir);
    int failures = 0;
    for (const auto& entry : factories()) {
        // The pointer deletes the widget with its children at the end of the round, also on the
        // continue path.
        std::unique_ptr<QWidget> widget(entry.second());
        // A menu is opened with popup, which needs a position and returns at once, unlike exec,
        // which would block the loop.
        if (auto* menu = qobject_cast<QMenu*>(widget.get()))
            menu->popup(QPoint(100, 100));
        else
            widget->show();
        const bool shown = QTest::qWaitForWindowExposed(widget.get());
        const QString file = dir + QLatin1Char('/') + entry.first + QStringLiteral(".png");
        // A widget that was not exposed in time is not grabbed at all. The .png ending selects the
        // image format.
        if (!shown || !widget->grab().save(file)) {
            std::printf("%s: not saved\n", qPrintable(entry.first));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    // One missing picture is enough for a non-zero exit code, which a calling script can check.
    return failures == 0 ? 0 : 1;
}
