/*
 * Checks a new password as it is typed, passes it to the login service and reports the answer.
 * While the user types, slotCkPswstrength only paints the strength; slotCkPswInvalid, run when
 * editing ends, sets m_strengthOk. slotComparePsw sets m_matchOk and enables OK when both flags
 * hold. Submitting, by button or by Return, goes through rulesHold, which refreshes both flags,
 * and the service's answer is taken up in slotModPwdRst. Colours hang on dynamic properties, so a
 * changed property shows only after a repolish or a freshly applied sheet.
 */
#include "kq_setting_wchangepsw.h"

#include "kq_common_functions.h"
#include "kq_common_lineedit.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wpswprompt.h"
#include "kq_setting_wpswtips.h"
#include "xs_contact.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Read by the constructor and again by setStatus, so every flicker step applies the same sheet.
const char* const kSheet = ":qss/wchangepsw.qss";

// Puts each character in front of the earlier ones: "abc" grows as "a", "ba", "cba". An empty text
// stays empty.
QString reversed(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.prepend(c);
    return out;
}

KQ_COMMON_LineEdit* newPasswordEdit(QWidget* parent, const QString& placeholder)
{
    auto* edit = new KQ_COMMON_LineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setTextMargins(33, 1, 33, 1);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// beside may be null for a row that holds the field alone. The row has no parent yet: the caller
// must add it to another layout, which takes ownership. The closing stretch keeps the field at the
// left.
QHBoxLayout* fieldRow(QWidget* field, QWidget* beside, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(50, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(field);
    if (beside)
        row->addWidget(beside);
    row->addStretch(1);
    return row;
}

} // namespace

KQ_Setting_WChangePsw::KQ_Setting_WChangePsw(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WChangePsw"));
    // Set before the sheet, so that a selector on STATUS finds a value from the start.
    setProperty("STATUS", QStringLiteral("normal"));
    setStyleSheet(readTextFile(QLatin1String(kSheet)));
    initUi();
    m_loginService = XS_LoginFactory::getService();
    // Without a login service the window still opens; slotChangePsw then reports a failure instead
    // of sending.
    if (m_loginService)
        connect(m_loginService.data(), &XS_LoginService::sigModPwdRst, this, &KQ_Setting_WChangePsw::slotModPwdRst);
    loadOwnAccount();
    m_oldEdit->setFocus(Qt::OtherFocusReason);
}

KQ_Setting_WChangePsw::~KQ_Setting_WChangePsw() = default;

void KQ_Setting_WChangePsw::initUi()
{
    setWindowTitle(tr("修改密码"));
    m_minBtn = newButton(this, "m_minBtn");
    m_minBtn->setToolTip(tr("最小化"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_closeBtn->setToolTip(tr("关闭"));
    m_oldEdit = newPasswordEdit(this, tr("旧密码"));
    m_newEdit = newPasswordEdit(this, tr("新密码"));
    m_confirmEdit = newPasswordEdit(this, tr("确认新密码"));
    m_strengthLabel = newLabel(this, "m_newPswTipsLb");
    m_strengthLabel->setAlignment(Qt::AlignCenter);
    m_matchLabel = newLabel(this, "m_ckNewPswTipsLb");
    m_tips = new KQ_Setting_WPswTips(m_strengthLabel);
    m_tips->setObjectName(QStringLiteral("m_errorTips"));
    QLabel* rule = newLabel(this, "m_pswRuleLb",
                            tr("密码规则：密码必须是8位以上，包含数字、小写字母、大写字母、特殊字符两种以上。"));
    rule->setWordWrap(true);
    auto* split = new QLabel(this);
    split->setProperty("type", QStringLiteral("split"));
    m_sureBtn = newButton(this, "m_sureBtn", tr("确定"));
    // Both flags start out false, so OK stays off until slotComparePsw finds them true.
    m_sureBtn->setEnabled(false);
    m_cancelBtn = newButton(this, "m_cancelBtn", tr("取消"));

    auto* titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(0, 4, 4, 0);
    titleBar->setSpacing(4);
    titleBar->addStretch(1);
    titleBar->addWidget(m_minBtn);
    titleBar->addWidget(m_closeBtn);

    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 19, 0, 13);
    fields->setSpacing(5);
    fields->addLayout(fieldRow(m_oldEdit, nullptr, 0));
    fields->addLayout(fieldRow(m_newEdit, m_strengthLabel, 3));
    fields->addLayout(fieldRow(m_confirmEdit, m_matchLabel, 6));

    auto* ruleRow = new QHBoxLayout;
    ruleRow->setContentsMargins(0, 0, 20, 0);
    ruleRow->addWidget(rule);
    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(0, 0, 20, 0);
    splitRow->addWidget(split);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 5, 20, 5);
    buttons->setSpacing(4);
    buttons->addStretch(1);
    buttons->addWidget(m_sureBtn);
    buttons->addWidget(m_cancelBtn);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(newLabel(this, "m_titleLb", tr("修改密码")));
    body->addLayout(fields);
    body->addLayout(ruleRow);
    body->addLayout(splitRow);
    body->addLayout(buttons);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(titleBar);
    main->addLayout(body);

    m_returnShortcut = new QShortcut(QKeySequence(Qt::Key_Return), this);
    m_returnShortcut->setContext(Qt::WindowShortcut);

    connect(m_minBtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_oldEdit, &QLineEdit::editingFinished, this, &KQ_Setting_WChangePsw::slotCkOldPsw);
    connect(m_oldEdit, &QLineEdit::textEdited, this, &KQ_Setting_WChangePsw::slotOldPswChanged);
    // textEdited fires for the user's own input only, while textChanged on the confirmation also
    // follows setText(). editingFinished comes when the field loses focus.
    connect(m_newEdit, &QLineEdit::textEdited, this, &KQ_Setting_WChangePsw::slotCkPswstrength);
    connect(m_newEdit, &QLineEdit::editingFinished, this, &KQ_Setting_WChangePsw::slotCkPswInvalid);
    connect(m_confirmEdit, &QLineEdit::textChanged, this, &KQ_Setting_WChangePsw::slotComparePsw);
    connect(m_sureBtn, &QPushButton::clicked, this, &KQ_Setting_WChangePsw::slotChangePsw);
    connect(m_returnShortcut, &QShortcut::activated, this, &KQ_Setting_WChangePsw::slotshortcutactive);
}

// Keeps the account in two forms, each also reversed, for slotCkPswRule: a number such as 5550@abc
// gives the account 5550, and one without "@" is taken whole. If the number is empty, all four
// strings stay empty.
void KQ_Setting_WChangePsw::loadOwnAccount()
{
    XS_ContactData own;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(own);
    m_serviceNumber = own.serviceNumber;
    if (!m_serviceNumber.isEmpty()) {
        const int at = m_serviceNumber.indexOf(QLatin1Char('@'));
        m_account = at < 0 ? m_serviceNumber : m_serviceNumber.left(at);
    }
    m_reversedAccount = reversed(m_account);
    m_reversedServiceNumber = reversed(m_serviceNumber);
}

// Counts which classes occur, not how often: "abc12345" gives 2 and "Abc-1234" gives 4. With
// Unicode properties on, letters of other scripts are word characters and so do not count as
// special.
int KQ_Setting_WChangePsw::characterClasses(const QString& text)
{
    // Static, so the patterns are built on the first call and reused on each later keystroke.
    static const QRegularExpression classes[] = {
        QRegularExpression(QStringLiteral("[0-9]")),
        QRegularExpression(QStringLiteral("[a-z]")),
        QRegularExpression(QStringLiteral("[A-Z]")),
        QRegularExpression(QStringLiteral("(\\W+)"), QRegularExpression::UseUnicodePropertiesOption),
    };
    int count = 0;
    for (const QRegularExpression& expression : classes) {
        if (expression.match(text).hasMatch())
            ++count;
    }
    return count;
}

bool KQ_Setting_WChangePsw::isMatchOk() const
{
    return m_matchOk;
}

// The verdict of the last slotCkPswInvalid, which can be older than the text now in the field.
bool KQ_Setting_WChangePsw::isStrengthOk() const
{
    return m_strengthOk;
}

KQ_Setting_WPswTips* KQ_Setting_WChangePsw::tips() const
{
    return m_tips;
}

// Returns 0 when a rule is broken, otherwise the number of character classes. Only the first
// broken rule is reported; when none is, the empty message replaces the previous one in both the
// tooltip and the bubble.
int KQ_Setting_WChangePsw::slotCkPswRule(QString text)
{
    const QString old = m_oldEdit->text();
    QString broken;
    // The order protects the later tests. contains() is true for an empty string, so the account
    // is tested for being empty first, and an empty old password ends the chain before
    // text.contains(old) is reached. With the account 55501234, "x55501234" passes the length and
    // equality tests and is refused for containing it.
    if (text.size() < 8 || text.size() > 32)
        broken = tr("密码位数限制在8-32位之间");
    else if (text == m_account || text == m_serviceNumber)
        broken = tr("新密码不能与账号相同");
    else if (!m_account.isEmpty() && text.contains(m_account))
        broken = tr("新密码不能包含账号");
    else if (text == m_reversedAccount || text == m_reversedServiceNumber)
        broken = tr("新密码不能与账号的反序相同");
    else if (old.isEmpty())
        broken = tr("旧密码不能为空");
    else if (text == old)
        broken = tr("新密码不能与旧密码相同");
    else if (text.contains(old))
        broken = tr("新密码不能包含旧密码");
    else if (text == reversed(old))
        broken = tr("新密码不能与旧密码的反序相同");
    m_strengthLabel->setToolTip(broken);
    m_tips->slotShowTips(broken);
    return broken.isEmpty() ? characterClasses(text) : 0;
}

// Changes only the property and the text; the caller has to repolish afterwards for the new type
// to show.
void KQ_Setting_WChangePsw::setStrength(const char* type, const QString& text)
{
    m_strengthLabel->setProperty("type", QLatin1String(type));
    m_strengthLabel->setText(text);
}

// Feedback while typing: m_strengthOk is not touched here, and a single class is merely shown as
// weak. An emptied field clears the message rather than being reported as too short.
void KQ_Setting_WChangePsw::slotCkPswstrength(QString text)
{
    // A change to the new password can make or break the match, so a confirmation already typed is
    // compared again.
    if (!m_confirmEdit->text().isEmpty())
        slotComparePsw(m_confirmEdit->text());
    if (text.isEmpty()) {
        m_strengthLabel->setToolTip(QString());
        m_tips->slotShowTips(QString());
        setStrength("normal", QString());
    } else {
        const int classes = slotCkPswRule(text);
        if (classes == 0)
            setStrength("INVALID", QString());
        else if (classes == 1)
            setStrength("weak", tr("弱"));
        else if (classes == 2)
            setStrength("medium", tr("中"));
        else
            setStrength("strength", tr("强"));
    }
    repolishWidget(this);
}

// Decides m_strengthOk, and is stricter than the display while typing. If the other rules hold,
// "abcdefgh" has one class and is refused, while "abcdefg1" has two and passes as medium. OK
// itself is not updated here; that is left to slotComparePsw.
void KQ_Setting_WChangePsw::slotCkPswInvalid()
{
    const QString text = m_newEdit->text();
    if (text.isEmpty())
        return;
    const int classes = slotCkPswRule(text);
    if (classes == 0) {
        setStrength("INVALID", QString());
        m_strengthOk = false;
    } else if (classes == 1) {
        // slotCkPswRule found no broken rule and has just set an empty message, so this text must
        // be set after that call.
        const QString tooSimple = tr("密码太简单");
        m_strengthLabel->setToolTip(tooSimple);
        m_tips->slotShowTips(tooSimple);
        setStrength("INVALID", QString());
        m_strengthOk = false;
    } else if (classes == 2) {
        setStrength("medium", tr("中"));
        m_strengthOk = true;
    } else {
        setStrength("strength", tr("强"));
        m_strengthOk = true;
    }
    repolishWidget(this);
}

void KQ_Setting_WChangePsw::slotOldPswChanged(QString)
{
    // The rules about the old password may hold no more: OK follows the new state.
    if (!m_newEdit->text().isEmpty())
        rulesHold();
}

// slotCkPswInvalid has to run first, because slotComparePsw reads m_strengthOk when it sets OK. An
// empty new password leaves m_strengthOk as it was, yet the result is still false: an empty
// confirmation never counts as a match, and a filled one differs.
bool KQ_Setting_WChangePsw::rulesHold()
{
    slotCkPswInvalid();
    slotComparePsw(m_confirmEdit->text());
    return m_matchOk && m_strengthOk;
}

void KQ_Setting_WChangePsw::slotCkOldPsw()
{
}

// An empty confirmation is neutral, neither right nor wrong, but still keeps OK off. The
// comparison is case-sensitive.
void KQ_Setting_WChangePsw::slotComparePsw(QString text)
{
    const char* state = "normal";
    m_matchOk = false;
    if (!text.isEmpty()) {
        m_matchOk = QString::compare(text, m_newEdit->text()) == 0;
        state = m_matchOk ? "right" : "wrong";
    }
    m_matchLabel->setProperty("type", QLatin1String(state));
    m_sureBtn->setEnabled(m_matchOk && m_strengthOk);
    repolishWidget(this);
}

// exec() blocks until the box is closed, so the caller's next lines run only then. The flags are
// set before showing, since Qt hides a visible widget when its flags change.
void KQ_Setting_WChangePsw::showPrompt(const QString& text)
{
    KQ_Setting_WPswPrompt prompt;
    prompt.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    prompt.setTipText(text);
    prompt.exec();
}

void KQ_Setting_WChangePsw::slotChangePsw()
{
    // Both rules, with the texts as they stand now, whichever way the user submits.
    if (!rulesHold())
        return;
    // Must follow rulesHold, which has just turned OK on. A failed send or an unsuccessful result
    // turns it on again.
    m_sureBtn->setEnabled(false);
    // A missing service counts as 1, the same value that modifyPassword returns for a request to
    // be reported as failed at once. After any other value the window waits for slotModPwdRst.
    const int sent = m_loginService ? m_loginService->modifyPassword(m_oldEdit->text(), m_newEdit->text()) : 1;
    if (sent == 1) {
        showPrompt(tr("修改密码失败"));
        m_sureBtn->setEnabled(true);
    }
}

void KQ_Setting_WChangePsw::slotModPwdRst(ZELQ_ULONG result)
{
    QString message;
    switch (result) {
    case EN_MODPWD_OK:
        message = tr("密码修改成功");
        // A password the user has not asked to keep is not kept: remembering and auto login go,
        // and the stored password is emptied.
        if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting()) {
            setting->slotsetRmbPsw(false);
            setting->setAutoLogin(false);
            setting->setPassword(QString());
        }
        break;
    case EN_MODPWD_WRONG_OLD:
        message = tr("旧密码不正确！");
        break;
    case EN_MODPWD_TIMEOUT:
        message = tr("网络连接超时！");
        break;
    case EN_MODPWD_NETWORK:
        message = tr("网络连接错误！");
        break;
    case EN_MODPWD_LOCKED:
        qDebug() << "password change locked for 10 minutes";
        message = tr("修改密码操作锁定，请10分钟后再试！");
        break;
    case EN_MODPWD_UNKNOWN:
        message = tr("未知原因！");
        break;
    default:
        message = tr("修改密码失败");
        break;
    }
    showPrompt(message);
    // Success closes the dialog once the message has been dismissed. After any other result it
    // stays open with the texts in place, ready for another try.
    if (result == EN_MODPWD_OK)
        accept();
    else
        m_sureBtn->setEnabled(true);
}

// Return walks through the fields: old to new, new to confirmation, and from there it submits.
// With the focus elsewhere it does nothing.
void KQ_Setting_WChangePsw::slotshortcutactive()
{
    QWidget* focus = focusWidget();
    if (focus == m_oldEdit) {
        m_newEdit->setFocus(Qt::OtherFocusReason);
    } else if (focus == m_newEdit) {
        m_confirmEdit->setFocus(Qt::OtherFocusReason);
    } else if (focus == m_confirmEdit) {
        slotChangePsw();
    }
}

// The property comes first: Qt does not re-evaluate property selectors by itself, so the sheet is
// applied again after the change.
void KQ_Setting_WChangePsw::setStatus(const char* status)
{
    setProperty("STATUS", QLatin1String(status));
    applyQssFile(QLatin1String(kSheet), this);
}

// A count above zero means a step is still pending, so refilling it to 10 prolongs the run;
// otherwise the first step is taken here.
void KQ_Setting_WChangePsw::startFlicker()
{
    const int running = m_flickerCount;
    m_flickerCount = 10;
    if (running <= 0)
        slotShowNormal();
}

// Only this half of the cycle lowers the count. Starting from 10, the tenth normal step leaves 0,
// the slotShowChanged that follows stops, and the window ends up in its normal look.
void KQ_Setting_WChangePsw::slotShowNormal()
{
    if (m_flickerCount > 0) {
        --m_flickerCount;
        setStatus("normal");
        QTimer::singleShot(50, this, &KQ_Setting_WChangePsw::slotShowChanged);
    } else {
        // From here on, focus given to the window itself goes to the old password field.
        setFocusProxy(m_oldEdit);
    }
}

void KQ_Setting_WChangePsw::slotShowChanged()
{
    if (m_flickerCount > 0) {
        setStatus("changed");
        QTimer::singleShot(50, this, &KQ_Setting_WChangePsw::slotShowNormal);
    } else {
        setFocusProxy(m_oldEdit);
    }
}

// A press on the bare window ends the editing: a field that loses the focus can emit
// editingFinished, which for the new password runs slotCkPswInvalid.
void KQ_Setting_WChangePsw::mousePressEvent(QMouseEvent* event)
{
    m_newEdit->clearFocus();
    m_oldEdit->clearFocus();
    m_confirmEdit->clearFocus();
    KQ_Common_QssDialog::mousePressEvent(event);
}
