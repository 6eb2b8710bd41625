/*
 * Builds the basic settings page and keeps its widgets in step with the shared settings model. The
 * constructor creates the widgets, connects them and then loads the stored values; afterwards a
 * user action runs a slot that reads the widgets and writes to the model. Four model signals carry
 * changes of the closing options back to the page. The reply list on screen is the working copy:
 * after an addition, edit or deletion it is written back whole, and its current entry is stored as
 * the away reply. A hot key is stored only once the controller has registered it.
 */
#include "kq_setting_wbasic.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wcombobox.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_functions.h"
#include "kq_setting_getinputkey.h"
#include "kq_wmodifyreply.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Each number is translated by itself (some languages write digits of their own).
const char* const kMinutes[] = {QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "1"), QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "5"),
                                QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "10"), QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "15"),
                                QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "20"), QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "30"),
                                QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "40"), QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "50"),
                                QT_TRANSLATE_NOOP("KQ_Setting_WBasic", "60")};

QCheckBox* newCheckBox(QWidget* parent, const char* objectName, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

QRadioButton* newRadio(QWidget* parent, const char* objectName, const QString& text)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(objectName));
    // The four radio buttons share this page as parent, and automatic exclusivity would treat such
    // siblings as one set. The pairs are held together by m_closeGroup and m_mergeGroup instead.
    radio->setAutoExclusive(false);
    return radio;
}

QLabel* typedTextLabel(QWidget* parent, const char* type, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    // Headlines and separators have no object name. The dynamic property is what a style sheet can
    // tell them by, with a selector such as QLabel[type="split"].
    label->setProperty("type", QLatin1String(type));
    return label;
}

// A section's headline and, below it, its separator in a row with margins left and right 10.
void addHeadline(QVBoxLayout* page, QLabel* headline, QLabel* split)
{
    page->addWidget(headline);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(split);
    page->addLayout(row);
}

QSharedPointer<KQ_Model_UISetting> model()
{
    // Looked up at each use; the page keeps no pointer to the model of its own.
    return KQ_Model_UISetting::getInstance();
}

} // namespace

KQ_Setting_WBasic::KQ_Setting_WBasic(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_unit(tr("分钟"))
{
    // The order matters: initConnections and loadValues both use widgets that initUi creates, and
    // the list of widgets to hide below needs them as well.
    initUi();
    initConnections();
    loadValues();
    // Set before the style sheet is applied, so that rules selecting on this property match at
    // once. Changed later, it would need the button to be polished again.
    m_restoreToDefault->setProperty("version", QStringLiteral("varnel"));
    // These widgets are hidden, not absent: they are still filled by loadValues, connected and
    // read by the slots. Taking one out means changing those places too.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_languageHeadline, m_languageSplit, m_languageBox, m_workByRestart,
                                                          m_closeMainWidget, m_closeAndExit, m_closeAndMin, m_closeMergeWidget,
                                                          m_mergeCloseCurrent, m_mergeCloseAll})
        hidden->hide();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wbasic.qss")));
}

KQ_Setting_WBasic::~KQ_Setting_WBasic() = default;

void KQ_Setting_WBasic::initUi()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // ---- general
    addHeadline(page, typedTextLabel(this, "headline", tr("常规设置")), typedTextLabel(this, "split"));
    m_awaysOnTop = newCheckBox(this, "m_awaysOnTop", tr("总在最前面"));
    m_mouseNoMove = newCheckBox(this, "m_mouseNoMove", tr("鼠标和键盘无动作"));
    m_statusChangeTimebox = new KQ_Common_WComboBox(this);
    m_statusChangeTimebox->setObjectName(QStringLiteral("m_statusChangeTimebox"));
    m_statusChangeTimebox->setEditable(false);
    // All nine entries in sight, in rows as tall as the field, as the other drop-downs have them.
    m_statusChangeTimebox->setItemHeight(9, 26);
    for (const char* minutes : kMinutes) {
        const QString entry = tr(minutes) + m_unit;
        // The entry serves both as text and as user data, for example "10" and the unit joined to
        // "10分钟". loadValues finds the stored time by this data, so both places must join number
        // and unit in the same way.
        m_statusChangeTimebox->addItem(entry, entry);
    }
    // The label has the same object name as the drop-down before it, so a style rule on that name
    // alone applies to both.
    auto* awayLabel = newLabel(this, "m_statusChangeTimebox", tr("后切换到离开状态"));
    m_leaveReply = newCheckBox(this, "m_leaveReply", tr("离开时自动回复："));

    auto* idleRow = new QHBoxLayout;
    idleRow->setContentsMargins(0, 0, 0, 0);
    idleRow->setSpacing(0);
    idleRow->addWidget(m_mouseNoMove);
    idleRow->addSpacing(5);
    idleRow->addWidget(m_statusChangeTimebox);
    idleRow->addSpacing(5);
    idleRow->addWidget(awayLabel);
    idleRow->addStretch(1);

    auto* general = new QVBoxLayout;
    general->setContentsMargins(40, 17, 0, 8);
    general->setSpacing(12);
    general->addWidget(m_awaysOnTop);
    general->addLayout(idleRow);
    general->addWidget(m_leaveReply);
    page->addLayout(general);

    m_replyView = new QListWidget(this);
    m_replyView->setObjectName(QStringLiteral("m_replyView"));
    m_replyView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_replyView->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_replyView));
    m_addReply = newButton(this, "m_addReply", tr("添加"));
    m_modifyReply = newButton(this, "m_modifyReply", tr("修改"));
    m_deleReply = newButton(this, "m_deleReply", tr("删除"));
    auto* replyButtons = new QVBoxLayout;
    replyButtons->setContentsMargins(0, 0, 0, 0);
    replyButtons->setSpacing(0);
    replyButtons->addWidget(m_addReply);
    replyButtons->addWidget(m_modifyReply);
    replyButtons->addWidget(m_deleReply);
    auto* replyRow = new QHBoxLayout;
    replyRow->setContentsMargins(67, 0, 0, 8);
    replyRow->setSpacing(0);
    replyRow->addWidget(m_replyView);
    replyRow->addLayout(replyButtons);
    replyRow->addStretch(1);
    page->addLayout(replyRow);

    m_closeMainWidget = newCheckBox(this, "m_closeMainWidget", tr("关闭主窗口出现提示框"));
    m_closeAndExit = newRadio(this, "m_closeAndExit", tr("退出程序"));
    m_closeAndMin = newRadio(this, "m_closeAndMin", tr("最小化到托盘"));
    // A button group is exclusive by default: ticking one of its buttons unticks the other. The
    // slots rely on this and read just one button of a pair.
    m_closeGroup = new QButtonGroup(this);
    m_closeGroup->addButton(m_closeAndExit);
    m_closeGroup->addButton(m_closeAndMin);
    m_closeMergeWidget = newCheckBox(this, "m_closeMergeWidget", tr("关闭多个聊天窗口弹出提示框"));
    // The merge pair repeats the object names of the pair above, so style rules by name cover both
    // pairs. In code they can be told apart only by their members.
    m_mergeCloseCurrent = newRadio(this, "m_closeAndExit", tr("关闭当前窗口"));
    m_mergeCloseAll = newRadio(this, "m_closeAndMin", tr("关闭所有窗口"));
    m_mergeGroup = new QButtonGroup(this);
    m_mergeGroup->addButton(m_mergeCloseCurrent);
    m_mergeGroup->addButton(m_mergeCloseAll);
    // Lays out a tick box with its two radio buttons below. The radio row is set in by 26 on top
    // of the block's 40, so it starts 66 px from the left; only the bottom margin differs between
    // the two calls.
    const auto closeBlock = [page](QCheckBox* box, QRadioButton* first, QRadioButton* second, int bottom) {
        auto* radios = new QHBoxLayout;
        radios->setContentsMargins(26, 0, 0, 0);
        radios->setSpacing(1);
        radios->addWidget(first);
        radios->addWidget(second);
        radios->addStretch(1);
        auto* block = new QVBoxLayout;
        block->setContentsMargins(40, 0, 0, bottom);
        block->setSpacing(6);
        block->addWidget(box);
        block->addLayout(radios);
        page->addLayout(block);
    };
    closeBlock(m_closeMainWidget, m_closeAndExit, m_closeAndMin, 18);
    closeBlock(m_closeMergeWidget, m_mergeCloseCurrent, m_mergeCloseAll, 10);

    // ---- login
    addHeadline(page, typedTextLabel(this, "headline", tr("登录设置")), typedTextLabel(this, "split"));
    m_autoLoginNext = newCheckBox(this, "m_autoLoginNext", tr("自动登录"));
    m_rmbPsw = newCheckBox(this, "m_rmbPsw", tr("记住密码"));
    m_startupPowerOn = newCheckBox(this, "m_startupPowerOn", tr("开机启动"));
    auto* login = new QVBoxLayout;
    login->setContentsMargins(40, 17, 0, 10);
    login->setSpacing(12);
    login->addWidget(m_autoLoginNext);
    login->addWidget(m_rmbPsw);
    login->addWidget(m_startupPowerOn);
    page->addLayout(login);

    // ---- language
    m_languageHeadline = typedTextLabel(this, "headline", tr("语言设置"));
    m_languageSplit = typedTextLabel(this, "split");
    addHeadline(page, m_languageHeadline, m_languageSplit);
    m_languageBox = new KQ_Common_WComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("m_languageBox"));
    m_languageBox->setEditable(false);
    m_workByRestart = newLabel(this, "m_workByRestart", tr("(重启后生效)"));
    auto* language = new QHBoxLayout;
    language->setContentsMargins(40, 17, 0, 10);
    language->setSpacing(10);
    language->addWidget(m_languageBox);
    language->addWidget(m_workByRestart);
    language->addStretch(1);
    page->addLayout(language);

    // ---- hot key
    addHeadline(page, typedTextLabel(this, "headline", tr("热键设置")), typedTextLabel(this, "split"));
    m_abstractMsg = newLabel(this, "m_abstractMsg", tr("提取消息："));
    m_hotkeyEdit = new KQ_Setting_getInputKey(this);
    m_hotkeyEdit->setObjectName(QStringLiteral("m_hotkeyEdit"));
    m_restoreToDefault = newButton(this, "m_restoreToDefault", tr("恢复默认"));
    auto* keyRow = new QHBoxLayout;
    keyRow->setContentsMargins(0, 0, 0, 0);
    keyRow->setSpacing(10);
    keyRow->addWidget(m_hotkeyEdit);
    keyRow->addWidget(m_restoreToDefault);
    keyRow->addStretch(1);
    auto* hotKey = new QVBoxLayout;
    hotKey->setContentsMargins(40, 20, 0, 17);
    hotKey->setSpacing(10);
    hotKey->addWidget(m_abstractMsg);
    hotKey->addLayout(keyRow);
    page->addLayout(hotKey);
}

void KQ_Setting_WBasic::initConnections()
{
    // clicked is raised by a user's click but not by setChecked. The page can therefore set its
    // boxes from the model without writing the same values back. With toggled in its place,
    // loading would run the slots.
    connect(m_awaysOnTop, &QCheckBox::clicked, this, qOverload<>(&KQ_Setting_WBasic::slotAwaysOnTop));
    connect(m_mouseNoMove, &QCheckBox::clicked, this, qOverload<>(&KQ_Setting_WBasic::slotMouseNoMove));
    connect(m_leaveReply, &QCheckBox::clicked, this, &KQ_Setting_WBasic::slotLeaveAutoReply);
    connect(m_statusChangeTimebox, qOverload<QString>(&KQ_Common_WComboBox::activated), this,
            qOverload<QString>(&KQ_Setting_WBasic::slotMouseNoMove));
    connect(m_replyView, &QListWidget::itemClicked, this, qOverload<QListWidgetItem*>(&KQ_Setting_WBasic::slotModifyedReply));
    connect(m_addReply, &QPushButton::clicked, this, &KQ_Setting_WBasic::slotAddReply);
    connect(m_modifyReply, &QPushButton::clicked, this, &KQ_Setting_WBasic::slotModifyReply);
    connect(m_deleReply, &QPushButton::clicked, this, &KQ_Setting_WBasic::slotDeletReply);
    connect(m_closeMainWidget, &QCheckBox::clicked, this, &KQ_Setting_WBasic::slotCloseMainWPromptShow);
    connect(m_closeAndExit, &QRadioButton::clicked, this, &KQ_Setting_WBasic::slotCloseMainFrameRadioModify);
    connect(m_closeAndMin, &QRadioButton::clicked, this, &KQ_Setting_WBasic::slotCloseMainFrameRadioModify);
    connect(m_closeMergeWidget, &QCheckBox::clicked, this, qOverload<>(&KQ_Setting_WBasic::slotMergePromptShow));
    connect(m_mergeCloseCurrent, &QRadioButton::clicked, this, &KQ_Setting_WBasic::slotCloseMergeWRadioModify);
    connect(m_mergeCloseAll, &QRadioButton::clicked, this, &KQ_Setting_WBasic::slotCloseMergeWRadioModify);
    connect(m_autoLoginNext, &QCheckBox::clicked, this, &KQ_Setting_WBasic::slotAutoLogin);
    connect(m_rmbPsw, &QCheckBox::clicked, this, &KQ_Setting_WBasic::slotRmbPsw);
    connect(m_startupPowerOn, &QCheckBox::clicked, this, &KQ_Setting_WBasic::slotStartupPowerOn);
    connect(m_languageBox, qOverload<QString>(&KQ_Common_WComboBox::activated), this, &KQ_Setting_WBasic::slotSetLanguage);
    // editingFinished comes on Return or when the field loses focus, so a combination is tried
    // when the input is complete, not at each key.
    connect(m_hotkeyEdit, &QLineEdit::editingFinished, this, &KQ_Setting_WBasic::slotsetHotkey);
    connect(m_restoreToDefault, &QPushButton::clicked, this, &KQ_Setting_WBasic::slotRestoreHotkey);
}

void KQ_Setting_WBasic::loadValues()
{
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    m_awaysOnTop->setChecked(setting->getAwaysOnTopStatus());
    m_mouseNoMove->setChecked(setting->getNoActionChangeStatus());

    const QString minutes = setting->getNoActionTime();
    if (!minutes.isEmpty()) {
        // The model holds the bare number and the box the number with its unit: "10" is looked up
        // as "10分钟". A time that is not offered, such as "12", gives -1 and leaves the box at its
        // current entry.
        const int row = m_statusChangeTimebox->findData(minutes + m_unit, Qt::UserRole, int(Qt::MatchExactly));
        if (row >= 0)
            m_statusChangeTimebox->setCurrentIndex(row);
    }

    m_leaveReply->setChecked(setting->getAutoReplyStatus());
    m_closeMainWidget->setChecked(setting->getMFClosePrompt());
    const bool hide = setting->getMainFrameHide();
    // In an exclusive group the ticked button cannot be unticked directly, only by ticking the
    // other. With hide false, the first call may do nothing, and the second ticks m_closeAndExit,
    // which unticks m_closeAndMin. With hide true the first call does it all.
    m_closeAndMin->setChecked(hide);
    m_closeAndExit->setChecked(!hide);
    m_closeMergeWidget->setChecked(setting->getMergePromptShow());
    const bool closeAll = setting->getMergeCloseAllWidget();
    m_mergeCloseAll->setChecked(closeAll);
    m_mergeCloseCurrent->setChecked(!closeAll);
    m_autoLoginNext->setChecked(setting->getAutoLogin());
    m_rmbPsw->setChecked(setting->getRmbPsw());
    m_hotkeyEdit->setText(setting->getHotKey());
    m_startupPowerOn->setChecked(setting->getStartupPowerOn());

    const QMap<QString, QString> languages = setting->getLanguageList();
    const QString language = setting->getLanguage();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        m_languageBox->addItem(it.key(), it.key());
    // The map leads from shown name to stored language, so this is a lookup by value. A language
    // that is not in the list gives an empty name, and the box then keeps its current entry.
    const QString shownLanguage = languages.key(language);
    if (!shownLanguage.isEmpty())
        m_languageBox->setCurrentIndex(m_languageBox->findData(shownLanguage, Qt::UserRole, int(Qt::MatchExactly)));

    const QStringList replies = setting->getAutoReplyList();
    m_replyView->addItems(replies);
    if (!replies.isEmpty()) {
        const QString away = setting->getAutoReplyText();
        bool found = false;
        // Selects the entry that equals the stored away reply. The loop runs to the end, so among
        // equal entries the last one becomes current.
        for (int row = 0; row < m_replyView->count(); ++row) {
            if (m_replyView->item(row)->text() == away) {
                m_replyView->setCurrentRow(row);
                found = true;
            }
        }
        if (!found)
            m_replyView->setCurrentRow(0);
    }
    // Writes to the model already while loading. With the replies "Busy" and "Lunch" and a stored
    // text "Gone", nothing matches, row 0 becomes current and "Busy" replaces "Gone". With an
    // empty list the automatic reply is switched off.
    slotModifyedReply();
    updateReplyButtons();

    // The slots connected here only set widgets, which raises no clicked signal, so a change
    // coming from the model is not sent back to it.
    connect(setting.data(), &KQ_Model_UISetting::sigHideMainFrame, this, &KQ_Setting_WBasic::slotHideMainFrame);
    connect(setting.data(), &KQ_Model_UISetting::sigShowMainFramePrompt, this, &KQ_Setting_WBasic::slotShowMainFramePrompt);
    connect(setting.data(), &KQ_Model_UISetting::sigMergePromptShow, this, qOverload<bool>(&KQ_Setting_WBasic::slotMergePromptShow));
    connect(setting.data(), &KQ_Model_UISetting::sigMergeCloseAll, this, &KQ_Setting_WBasic::slotMergeCloseAll);
}

void KQ_Setting_WBasic::updateReplyButtons()
{
    // Changing and deleting need a selected entry, adding does not. This has to run after each
    // change to the list or its selection, as the buttons do not follow by themselves.
    const bool selected = !m_replyView->selectedItems().isEmpty();
    m_modifyReply->setEnabled(selected);
    m_deleReply->setEnabled(selected);
    m_addReply->setEnabled(true);
}

void KQ_Setting_WBasic::slotAwaysOnTop()
{
    model()->slotsetAwaysOnTopStatus(m_awaysOnTop->isChecked());
}

void KQ_Setting_WBasic::slotMouseNoMove()
{
    model()->slotsetNoActionChangeStatus(m_mouseNoMove->isChecked());
}

// Handles the choice of a time, while the overload without argument handles the tick box. The
// digits are taken out of the entry and joined, so "10分钟" is stored as "10", the form loadValues
// adds the unit to.
void KQ_Setting_WBasic::slotMouseNoMove(QString entry)
{
    QString digits;
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    for (auto it = number.globalMatch(entry); it.hasNext();)
        digits += it.next().captured(1);
    model()->slotsetNoActionTime(digits);
}

void KQ_Setting_WBasic::slotLeaveAutoReply()
{
    model()->setAutoReplyStatus(m_leaveReply->isChecked());
    updateReplyButtons();
}

void KQ_Setting_WBasic::slotAutoReplyContentChange()
{
    model()->setAutoReplyStatus(m_leaveReply->isChecked());
}

// Runs the editor modally; it lives on the stack and is gone when exec returns. The caller must
// set m_replyMode first, because slotModifyedReply(QString) receives only the text and decides by
// that member whether to add or replace.
void KQ_Setting_WBasic::runReplyEditor(bool add, const QString& text)
{
    KQ_WModifyReply editor(add, nullptr);
    if (add) {
        editor.setObjectName(QStringLiteral("reply"));
        repolishWidget(this);
    } else {
        editor.setReplyText(text);
    }
    connect(&editor, &KQ_WModifyReply::siggetEditedReply, this, qOverload<QString>(&KQ_Setting_WBasic::slotModifyedReply));
    editor.exec();
}

void KQ_Setting_WBasic::slotAddReply()
{
    // 0 makes the edited text a new entry, 1 puts it in place of the current one.
    m_replyMode = 0;
    runReplyEditor(true, QString());
}

void KQ_Setting_WBasic::slotModifyReply()
{
    m_replyMode = 1;
    // Without a current entry there is nothing to change, and no editor opens.
    if (QListWidgetItem* current = m_replyView->currentItem())
        runReplyEditor(false, current->text());
}

void KQ_Setting_WBasic::slotModifyedReply(QString text)
{
    // A new reply goes to the end of the list and leaves the current row alone. An edited one
    // replaces the current entry and is at once stored as the away reply, since the current entry
    // is the one in use.
    if (m_replyMode == 0) {
        m_replyView->addItem(text);
    } else if (QListWidgetItem* current = m_replyView->currentItem()) {
        current->setText(text);
        model()->setAutoReplyText(text, KQ_STATUS_AWAY);
    }
    // The first reply has to be made current by hand, or the call below would find entries but
    // none current and store nothing. With "Back soon" added to an empty list, row 0 becomes
    // current and "Back soon" is stored as the away reply. A second addition leaves that choice as
    // it is.
    if (m_replyView->count() == 1)
        m_replyView->setCurrentRow(0);
    slotModifyedReply();
    updateReplyButtons();
    QStringList texts;
    // The model takes the whole list, so it is collected anew in the order shown, including the
    // entry just added or changed.
    for (int row = 0; row < m_replyView->count(); ++row)
        texts << m_replyView->item(row)->text();
    model()->setAutoReplyList(texts);
}

void KQ_Setting_WBasic::slotModifyedReply(QListWidgetItem* item)
{
    // Clicking an entry makes it the away reply; a null item only refreshes the buttons.
    if (item)
        model()->setAutoReplyText(item->text(), KQ_STATUS_AWAY);
    updateReplyButtons();
}

// Brings the stored away reply in line with the list after code has changed the entries or the
// current row. An empty list stores an empty text, a current entry stores its own text.
void KQ_Setting_WBasic::slotModifyedReply()
{
    QString text;
    if (m_replyView->count() == 0) {
        // Without a reply the box is unticked, and so is what is stored: a reply added later
        // is not sent until the user ticks the box.
        if (m_leaveReply->isChecked() || model()->getAutoReplyStatus())
            model()->setAutoReplyStatus(false);
        // Unticking by code raises no clicked signal, so slotLeaveAutoReply does not run. That is
        // why the status is written to the model separately above.
        m_leaveReply->setChecked(false);
    } else if (QListWidgetItem* current = m_replyView->currentItem()) {
        text = current->text();
        qDebug() << "KQ_Setting_WBasic::slotModifyedReply" << text;
    } else {
        // Entries but none current: the stored away reply stays as it is.
        return;
    }
    model()->setAutoReplyText(text, KQ_STATUS_AWAY);
}

void KQ_Setting_WBasic::slotDeletReply()
{
    const int row = m_replyView->currentRow();
    // currentRow is -1 when no entry is current, and there is nothing to delete.
    if (row < 0)
        return;
    // takeItem removes the entry from the widget and hands its ownership to the caller; without
    // the delete it would leak.
    delete m_replyView->takeItem(row);
    QStringList texts;
    for (int i = 0; i < m_replyView->count(); ++i)
        texts << m_replyView->item(i)->text();
    model()->setAutoReplyList(texts);
    // Removing the current entry moves the current row to a neighbour, whose text must now become
    // the away reply. Deleting "Busy" from "Busy" and "Lunch" stores "Lunch"; deleting the last
    // entry stores an empty text and unticks the box.
    slotModifyedReply();
    updateReplyButtons();
}

void KQ_Setting_WBasic::slotCloseMainWPromptShow()
{
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    setting->setMFClosePrompt(m_closeMainWidget->isChecked());
    // Reading one button is enough, as the pair is exclusive: false means that m_closeAndExit is
    // chosen. The radio buttons come through here as well, so prompt and choice are written
    // together whichever was clicked.
    setting->setMainFrameHide(m_closeAndMin->isChecked());
}

void KQ_Setting_WBasic::slotCloseMainFrameRadioModify()
{
    slotCloseMainWPromptShow();
}

void KQ_Setting_WBasic::slotCloseMergeWRadioModify()
{
    // Calls the overload without argument, which writes to the model; the one taking a bool works
    // the other way round.
    slotMergePromptShow();
}

void KQ_Setting_WBasic::slotMergePromptShow()
{
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    // As with the main window, the ticked state of one radio button stands for the pair, and
    // choice and prompt are stored in the same call.
    setting->setMergeCloseAllWidget(m_mergeCloseAll->isChecked());
    setting->setMergePromptShow(m_closeMergeWidget->isChecked());
}

void KQ_Setting_WBasic::slotMergePromptShow(bool on)
{
    // Reports from the model end here: the box is set and nothing is written back.
    m_closeMergeWidget->setChecked(on);
}

void KQ_Setting_WBasic::slotMergeCloseAll(bool on)
{
    // Whichever value arrives, one of the two calls ticks a button and the group unticks the
    // other.
    m_mergeCloseAll->setChecked(on);
    m_mergeCloseCurrent->setChecked(!on);
}

void KQ_Setting_WBasic::slotAutoLogin()
{
    // Remembering the password follows when automatic login is turned on; turning it off leaves
    // the choice as it was.
    if (m_autoLoginNext->isChecked())
        m_rmbPsw->setChecked(true);
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    // Both boxes are stored, since the one for the password may just have been ticked by code,
    // which does not start slotRmbPsw. Turning on automatic login with the password box empty thus
    // stores true for both.
    setting->slotsetRmbPsw(m_rmbPsw->isChecked());
    setting->setAutoLogin(m_autoLoginNext->isChecked());
}

void KQ_Setting_WBasic::slotRmbPsw()
{
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    // The counterpart of slotAutoLogin: automatic login depends on a remembered password, so
    // giving up the second turns off the first. Ticking the box leaves automatic login as it is.
    if (!m_rmbPsw->isChecked()) {
        m_autoLoginNext->setChecked(false);
        // A password the user no longer wants kept is not left on disk.
        setting->setPassword(QString());
    }
    // Read after the change above, so unticking the password box stores false for both settings.
    setting->slotsetRmbPsw(m_rmbPsw->isChecked());
    setting->setAutoLogin(m_autoLoginNext->isChecked());
}

void KQ_Setting_WBasic::slotStartupPowerOn()
{
    model()->slotsetStartupPowerOn(m_startupPowerOn->isChecked());
}

void KQ_Setting_WBasic::slotSetLanguage(QString name)
{
    const QSharedPointer<KQ_Model_UISetting> setting = model();
    // The box lists the map's keys, while the model takes the value behind the key. A name missing
    // from the map would give an empty string.
    setting->slotSetLanguage(setting->getLanguageList().value(name));
}

void KQ_Setting_WBasic::slotRestoreHotkey()
{
    const QString defaultKey = tr("Ctrl+Shift+X");
    const QSharedPointer<KQ_Setting> controller = KQ_Setting::getInstance();
    // Registration comes first and storing second, so a combination that was refused, or could not
    // be tried for lack of a controller, does not replace the stored one.
    if (controller && controller->registerHotKey(defaultKey))
        model()->slotsetHotKey(defaultKey);
    // Refused, the key in use stays, and the field says which.
    m_hotkeyEdit->setText(model()->getHotKey());
}

void KQ_Setting_WBasic::slotHideMainFrame(bool hide)
{
    // Works in either direction without first clearing the pair: the call that passes true ticks
    // its button and so unticks the other.
    m_closeAndMin->setChecked(hide);
    m_closeAndExit->setChecked(!hide);
}

void KQ_Setting_WBasic::slotShowMainFramePrompt(bool show)
{
    m_closeMainWidget->setChecked(show);
}

void KQ_Setting_WBasic::slotsetHotkey()
{
    const QString text = m_hotkeyEdit->text();
    const QSharedPointer<KQ_Setting> controller = KQ_Setting::getInstance();
    // The checks on the text come first, so an empty field or a key without "+", such as "X",
    // never reaches the controller and the registered key is not touched. "Ctrl+Shift+X" passes
    // them and is stored if the registration succeeds.
    if (!text.isEmpty() && text.contains(QLatin1Char('+')) && controller && controller->registerHotKey(text)) {
        model()->slotsetHotKey(text);
        return;
    }
    // In all other cases the field returns to the stored key. setText does not raise
    // editingFinished, so this slot is not started again by it.
    m_hotkeyEdit->setText(model()->getHotKey());
}
