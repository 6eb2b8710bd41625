/*
 * Holds the editor of a chat with its send button, send mode menu and character counter, and hands
 * what is entered to the IM service as text, SMS, picture or file. Enter keys and the button lead
 * to slotSendMessage, which sends a waiting picture or passes on to slotSendText; currentChat
 * finds the chat for each sending. m_pendingText and m_pendingPicture carry content that goes out
 * ahead of the typed text. Each change of the editor runs slotContentCount, which keeps the length
 * limits and, outside SMS mode, switches sending on and off. When the service returns no message
 * object, the user is told that nothing was sent.
 */
#include "kq_im_winputwidget.h"

#include "kq_common_action.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_common_tipsdialog.h"
#include "imparam.h"
#include "kq_im_controlstate.h"
#include "kq_im_modalseam.h"
#include "kq_im_richtextpictures.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uisetting.h"
#include "kq_platform_filename.h"
#include "kq_platform_privatefiles.h"
#include "kqw_im_winputediter.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const char* const FileTag = "trelvane";
const char* const FileFn = "KQ_IM_WInputWidget::slotSendFile";
// Multi-party chats take files up to 5 MB whatever the chat reports.
constexpr qint64 MultiChatFileLimit = 5 * 1024 * 1024;
// The shortest time between two typing notices to the other side.
constexpr int TypingPauseMs = 10000;

// 0 means Enter sends, 1 means Ctrl+Enter sends. The value is shared by every input in the
// process, so a choice made in one chat changes the keys of the others at once.
int g_sendMode = 0;

int borderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getBorderWidth() : 20;
}

// Text without right-to-left, Indic or other complex scripts, and without the object character
// that stands for a picture: it goes out as typed.
bool isSimpleText(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // The upper bound also catches U+FFFC, the picture's object character, and full-width
        // punctuation such as U+FF0C, so a text with a Chinese comma takes the HTML route. The
        // check goes by UTF-16 unit: surrogates lie below 0xFB0F, so characters outside the basic
        // plane count as simple.
        if ((u >= 0x0590 && u <= 0x10FF) || u > 0xFB0F)
            return false;
    }
    return true;
}

} // namespace

KQ_IM_WInputWidget::KQ_IM_WInputWidget(QWidget* chatWindow)
    : KQ_Common_QssWidget(chatWindow)
    , m_chatWindow(chatWindow)
{
    // initUi also runs init, which finds out whether the peer can be reached. retranslateUi has to
    // follow, because the send button's tooltip depends on that.
    initUi();
    retranslateUi();
}

KQ_IM_WInputWidget::~KQ_IM_WInputWidget() = default;

int KQ_IM_WInputWidget::sendMode()
{
    return g_sendMode;
}

void KQ_IM_WInputWidget::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WInputWidget"));
    m_editArea = new KQW_IM_WINPUTEDITER(this);
    m_editArea->setObjectName(QStringLiteral("m_editArea"));
    m_countLabel = new QLabel(this);
    m_emptyLabel = new QLabel(this);
    m_emptyLabel->setObjectName(QStringLiteral("m_emptyLabel"));
    // The label has no text; it takes the spare width and so keeps the counter and the buttons at
    // the right.
    m_emptyLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_enterBtn = new QPushButton(this);
    m_enterBtn->setObjectName(QStringLiteral("m_enterBtn"));
    m_setBtn = new QPushButton(this);
    m_setBtn->setObjectName(QStringLiteral("m_setBtn"));
    m_setMenu = new KQ_Common_Menu(this);
    m_setMenu->setObjectName(QStringLiteral("m_setMenu"));
    m_enterAction = new KQ_Common_Action(this);
    m_ctrlEnterAction = new KQ_Common_Action(this);
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    for (KQ_Common_Action* action : {m_enterAction, m_ctrlEnterAction}) {
        action->setCheckable(true);
        modes->addAction(action);
        m_setMenu->addAction(action);
    }

    auto* editRow = new QHBoxLayout;
    editRow->setContentsMargins(6, 0, 0, 0);
    editRow->addWidget(m_editArea);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 2, 2);
    buttons->setSpacing(1);
    buttons->addWidget(m_enterBtn);
    buttons->addWidget(m_setBtn);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(m_emptyLabel);
    bottomRow->addWidget(m_countLabel);
    bottomRow->addLayout(buttons);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // With stretch 1 against 0, added height goes to the editor and the bottom row keeps its own.
    column->addLayout(editRow, 1);
    column->addLayout(bottomRow, 0);

    // The filter sees the editor's key presses before the editor does, which is how Enter can send
    // instead of breaking the line.
    m_editArea->installEventFilter(this);
    // Both flags need their defaults before init() below, which reverses them for a peer that
    // cannot be reached.
    m_sendAllowed = true;
    m_peerUnreachable = false;
    m_typingTimer = new QTimer(this);
    m_typingTimer->setSingleShot(true);
    m_typingTimer->setInterval(TypingPauseMs);
    connect(m_typingTimer, &QTimer::timeout, this, &KQ_IM_WInputWidget::slotUpdateCaption);

    // Needs the editor and the menu entries made above. It comes before textChanged is connected,
    // so what it does to the editor is not counted as typing.
    init();

    connect(m_setBtn, &QPushButton::clicked, this, &KQ_IM_WInputWidget::slotSendSet);
    connect(m_enterBtn, &QPushButton::clicked, this, &KQ_IM_WInputWidget::slotSendMessage);
    connect(m_setMenu, &QMenu::triggered, this, &KQ_IM_WInputWidget::slotSendModel);
    connect(m_editArea, &KQW_IM_WINPUTEDITER::sigScreenShotImg, this, &KQ_IM_WInputWidget::slotSaveShotImg);
    // A pasted picture is written where it waits to go out, and no larger than a picture message takes.
    m_editArea->setPictureFiles([] { return getSendDir() + QUuid::createUuid().toString() + QStringLiteral(".png"); },
                                [this] { return pictureFileLimit(); });
    // Said once the reading has ended, the user back at the input after it.
    connect(
        m_editArea, &KQW_IM_WINPUTEDITER::sigPictureRefused, this,
        [this](const QString& why) {
            showRefusal(why, false);
            activateWindow();
            m_editArea->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    connect(m_editArea, &KQW_IM_WINPUTEDITER::sigSendFile, this, &KQ_IM_WInputWidget::slotSendFile);
    connect(m_editArea, &QTextEdit::textChanged, this, &KQ_IM_WInputWidget::slotContentCount);
    connect(m_editArea, &KQW_IM_WINPUTEDITER::sigTextPasted, this, &KQ_IM_WInputWidget::slotHasTextPasted);
    // An SMS holds MaxChars at most, which its counter keeps by cutting: a paste says so itself.
    m_editArea->setCapacity([this] { return m_controlState && m_controlState->windowMode == EN_WINDOW_MODE_SMS ? MaxChars : InputCapacity; });
    // Said once the paste is in and counted, not from inside the key that pasted; then the user
    // is back at the text to cut down.
    connect(
        m_editArea, &KQW_IM_WINPUTEDITER::sigPasteCut, this,
        [this](int kept) {
            showRefusal(tr("粘贴的文字过长，只粘贴了前%1个字").arg(kept), false);
            activateWindow();
            m_editArea->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void KQ_IM_WInputWidget::init()
{
    m_controlState = getChatControlState(m_chatWindow);
    // Without a chat state an empty one of its own is used, so the other methods can read
    // m_controlState without a check.
    if (!m_controlState)
        m_controlState = QSharedPointer<KQ_IM_ControlState>(new KQ_IM_ControlState(nullptr));
    // The id is preferred; the number serves a contact that has no id.
    m_peerId = m_controlState->id.isEmpty() ? m_controlState->number : m_controlState->id;
    // Without the presence service nothing is decided here: the contact flag keeps its value and
    // sending stays enabled.
    if (XS_PresenceFactory::getService()) {
        // A multi-party or group chat's id is no number: its members are the service's accounts.
        m_bRcsContact = m_controlState->chatKind != EN_CHAT_KIND_SINGLE || isBundleAccount(m_peerId);
        if (!m_bRcsContact && !imServiceFlag()) {
            // Neither an account of the service nor IP SMS: nothing can reach this peer.
            m_enterBtn->setEnabled(false);
            m_editArea->setEnabled(false);
            m_sendAllowed = false;
            // Remembered apart from m_sendAllowed, so that countMessageText does not switch
            // sending back on and the tooltip can give the reason.
            m_peerUnreachable = true;
            ZELQ_LogInfoStr("trelvnae", "%s can not send ipmsms", "KQ_IM_WInputWidget::init");
        }
    }
    m_chatKind = m_controlState->chatKind;
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        m_textColor = setting->getImTextColor();
        m_textFont = setting->getImInputFont();
        // Each input that opens replaces the shared mode with the stored one. Any value but 1
        // ticks the Enter entry below.
        g_sendMode = int(setting->getImSendModel());
    }
    m_editArea->setTextColor(m_textColor);
    m_editArea->setFont(m_textFont);
    (g_sendMode == 1 ? m_ctrlEnterAction : m_enterAction)->setChecked(true);
}

void KQ_IM_WInputWidget::retranslateUi()
{
    updateSendToolTip();
    m_enterBtn->setText(tr("发送"));
    // The menu is as wide as its longer entry: the entries are never cut.
    m_enterAction->setWholeText(tr("Enter键发送消息"));
    m_ctrlEnterAction->setWholeText(tr("Ctrl+Enter键发送消息"));
}

void KQ_IM_WInputWidget::updateSendToolTip()
{
    // The unreachable peer comes first: advice on keys would be of no use there. Call this again
    // whenever the send mode changes.
    if (m_peerUnreachable)
        m_enterBtn->setToolTip(tr("不能发送给非calvrenna用户"));
    else if (g_sendMode == 1)
        m_enterBtn->setToolTip(tr("按Ctrl+Enter键发送消息，按Enter键换行"));
    else
        m_enterBtn->setToolTip(tr("按Enter键发送消息，按Ctrl+Enter键换行"));
}

void KQ_IM_WInputWidget::takeFocus(bool take)
{
    if (!take)
        return;
    // With the proxy set, later focus given to this widget goes on to the editor.
    setFocusProxy(m_editArea);
    m_editArea->setFocus(Qt::OtherFocusReason);
}

bool KQ_IM_WInputWidget::hasText() const
{
    // A picture alone counts as text, since it stands in the plain text as one object character.
    return !m_editArea->toPlainText().isEmpty();
}

void KQ_IM_WInputWidget::clearText()
{
    // Clearing emits textChanged. Outside SMS mode the count is then 0, and countMessageText drops
    // a waiting picture or reply as well.
    m_editArea->clear();
}

void KQ_IM_WInputWidget::refreshMode()
{
    // The control state is shared and may have changed since init, so the chat's kind and id are
    // copied again; the typed text stays as it is.
    if (m_controlState->windowMode != EN_WINDOW_MODE_SMS) {
        m_chatKind = m_controlState->chatKind;
        m_peerId = m_controlState->id;
        return;
    }
    // An SMS is plain text: pictures and formatting go.
    m_editArea->setPlainText(m_editArea->toPlainText());
    m_editArea->setFocus(Qt::OtherFocusReason);
}

// Looked up afresh on each call, so a change made by refreshMode takes effect with the next
// sending. The result is null without the service, with an empty id or for an unknown kind, and
// callers have to check it.
XS_ImUnifiedChatSP KQ_IM_WInputWidget::currentChat() const
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im || m_peerId.isEmpty())
        return {};
    if (m_chatKind == EN_CHAT_KIND_SINGLE)
        return im->createSingleChat(m_peerId);
    if (m_chatKind == EN_CHAT_KIND_MULTI)
        return im->getUnifiedChat(m_peerId);
    if (m_chatKind == EN_CHAT_KIND_GROUP)
        return im->getGroupChat(m_peerId);
    return {};
}

// ---- Keys and send mode ----

bool KQ_IM_WInputWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editArea || event->type() != QEvent::KeyPress)
        return KQ_Common_QssWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Key_Return is the main key and Key_Enter the one on the number pad.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return KQ_Common_QssWidget::eventFilter(watched, event);
    // An exact comparison: Ctrl+Shift+Enter does not match and is handled below as a plain Enter,
    // which in mode 0 sends with Shift held too.
    if (key->modifiers() == Qt::ControlModifier) {
        if (g_sendMode == 1) {
            if (m_sendAllowed)
                slotSendMessage();
        } else {
            m_editArea->insertPlainText(QStringLiteral("\n"));
        }
        // The key is used up even when sending is not allowed; otherwise the editor would handle
        // it as well.
        return true;
    }
    if (g_sendMode == 0) {
        if (m_sendAllowed)
            slotSendMessage();
        return true;
    }
    // In mode 1 a plain Enter goes on to the editor, which breaks the line.
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_IM_WInputWidget::slotSendSet()
{
    // exec() returns once the menu has closed. The choice itself arrives through triggered in
    // slotSendModel.
    m_setMenu->exec(m_setBtn->mapToGlobal(QPoint(0, m_setBtn->height())));
}

void KQ_IM_WInputWidget::slotSendModel(QAction* action)
{
    if (action == m_enterAction)
        g_sendMode = 0;
    else if (action == m_ctrlEnterAction)
        g_sendMode = 1;
    else
        return;
    // Stored so that init of the next input, which reads the setting, does not bring the old mode
    // back.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setImSendModel(SENDMODEL(g_sendMode));
    updateSendToolTip();
}

// ---- Sending ----

void KQ_IM_WInputWidget::slotSendMessage()
{
    // A single SMS chat without IP SMS sends nothing, and the text stays in the input.
    if (m_chatKind == EN_CHAT_KIND_SINGLE && m_controlState->windowMode == EN_WINDOW_MODE_SMS && !imServiceFlag())
        return;
    if (!m_pendingPicture.isEmpty()) {
        // When the file is missing, the PNG bytes kept by slotSaveShotImg are written now. The
        // file is then checked again below, so the write's own result is not needed.
        if (!QFileInfo(m_pendingPicture).isFile() && !m_pendingPng.isEmpty())
            KQ_Platform_PrivateFiles::writeWhole(m_pendingPicture, m_pendingPng);
        // Not written, or not stored: the picture stays in the input, to go out later.
        if (!QFileInfo(m_pendingPicture).isFile() || !sendImage(m_pendingPicture)) {
            // The picture is still in the editor, so there is no draft to give back.
            notStored(QString());
            return;
        }
        // The picture goes out alone; text typed beside it is dropped.
        m_pendingPicture.clear();
        m_pendingPng.clear();
        m_editArea->clear();
        m_editArea->setFocus(Qt::OtherFocusReason);
        return;
    }
    slotSendText();
}

void KQ_IM_WInputWidget::slotSendText()
{
    const XS_ImUnifiedChatSP chat = currentChat();
    if (!chat)
        return;
    // What the user typed, given back when the message could not be stored (a full disk): it was
    // not sent, and must not be lost.
    const QString draft = m_pendingText.isEmpty() && !m_editArea->toPlainText().isEmpty() ? m_editArea->toHtml() : QString();
    if (m_chatKind == EN_CHAT_KIND_SINGLE) {
        // Only single chats have an SMS mode; any window mode other than IM or SMS sends nothing.
        const int mode = m_controlState->windowMode;
        if (mode == EN_WINDOW_MODE_IM) {
            // Empties the editor before the message is handed over, which is why the draft had to
            // be copied first.
            const QString text = takeMessageText();
            if (text.isEmpty())
                return;
            // A null result means the message was not stored. No failure signal can come from it,
            // so the draft is given back at once.
            m_lastText = chat->sendText(text);
            if (m_lastText)
                connect(m_lastText.data(), SIGNAL(sigTextSendFailed()), this, SLOT(slotSendFailed()));
            else
                notStored(draft);
        } else if (mode == EN_WINDOW_MODE_SMS) {
            // An SMS goes to the number of the control state, not to m_peerId, which may be an
            // account id.
            const QString number = m_controlState->number;
            QString text = takeMessageText();
            // The cast gives null for a chat window of another class, and the SMS then carries no
            // signature.
            auto* window = qobject_cast<KQ_IM_WIMWidget*>(m_chatWindow);
            m_signature = window ? window->signatureText() : QString();
            // "Hello" with the signature "Sales" goes out as "Hello[Sales]". The signature stays
            // in m_signature for slotIpSMSSendOK to save.
            if (!m_signature.isEmpty())
                text += QStringLiteral("[%1]").arg(m_signature);
            if (number.isEmpty() || text.isEmpty())
                return;
            m_lastIpSms = chat->sendIpSms(number, text);
            // takeMessageText leaves the editor alone when it hands out a quick reply, so here it
            // is emptied in that case too.
            m_editArea->clear();
            m_editArea->setFocus(Qt::OtherFocusReason);
            if (m_lastIpSms)
                connect(m_lastIpSms.data(), SIGNAL(sigIpSMSSendOK()), this, SLOT(slotIpSMSSendOK()));
            else
                notStored(draft);
        }
        return;
    }
    // Multi-party and group chats go the same way, without a look at the window mode.
    const QString text = takeMessageText();
    m_editArea->clear();
    m_editArea->setFocus(Qt::OtherFocusReason);
    if (text.isEmpty())
        return;
    m_lastText = chat->sendText(text);
    if (m_lastText)
        connect(m_lastText.data(), SIGNAL(sigTextSendFailed()), this, SLOT(slotSendFailed()));
    else
        notStored(draft);
}

void KQ_IM_WInputWidget::notStored(const QString& draft)
{
    // The draft returns only into an empty editor, so nothing entered there is overwritten. It is
    // HTML, which brings pictures and formatting back along with the words.
    if (!draft.isEmpty() && m_editArea->toPlainText().isEmpty()) {
        m_editArea->setHtml(draft);
        m_editArea->moveCursor(QTextCursor::End);
    }
    qWarning("chat: a message could not be stored and was not sent; it is left in the input");
    tellNotStored(tr("消息未能保存，没有发出（磁盘可能已满）。\n消息仍在输入框中，可以稍后再发送。"));
}

void KQ_IM_WInputWidget::tellNotStored(const QString& text)
{
    // Set before the dialog runs, so that the input is the window's focus widget when the dialog
    // ends.
    m_editArea->setFocus(Qt::OtherFocusReason);
    KQ_Common_TipsDialog tip(settingBorderWidth(), text, nullptr);
    tip.hideCancelButton();
    KQ_IM_ModalSeam::runDialog(&tip);
}

QString KQ_IM_WInputWidget::takeMessageText()
{
    // A quick reply goes before the typed text, which stays in the editor. m_pendingText is
    // emptied at once, so the reply goes out a single time.
    if (!m_pendingText.isEmpty()) {
        const QString reply = m_pendingText;
        m_pendingText.clear();
        m_editArea->setFocus(Qt::OtherFocusReason);
        return reply;
    }
    const QString plain = m_editArea->toPlainText();
    if (plain.isEmpty())
        return QString();
    // The conversion has to come before clear(), which also removes the pictures that the HTML
    // refers to.
    const QString text = isSimpleText(plain) ? plain : htmlToMessageText(m_editArea->toHtml());
    m_editArea->clear();
    m_editArea->setFocus(Qt::OtherFocusReason);
    return text;
}

QString KQ_IM_WInputWidget::htmlToMessageText(QString richText)
{
    const QSharedPointer<KQ_Common_FaceExpressDictionary> dictionary = chatEmotionDictionary();
    // Each picture becomes its code with a space on either side: "Hi" followed by a picture with
    // the code "[a]" gives "Hi [a] ". A picture the dictionary does not know leaves just the two
    // spaces.
    KQ_IM_RichTextPictures rewritten = replaceParagraphPictures(richText, [&dictionary](const QString& src) {
        const QString code = dictionary ? dictionary->codeForImage(src) : QString();
        return QLatin1Char(' ') + code + QLatin1Char(' ');
    });
    // Line feeds of the markup itself are taken out only when a paragraph was rewritten, and
    // before the markup is turned into plain text.
    if (rewritten.paragraphs > 0)
        rewritten.xml.remove(QLatin1Char('\n'));
    return richTextToPlainText(rewritten.xml);
}

void KQ_IM_WInputWidget::slotFastReply(QAction* action)
{
    if (!action)
        return;
    m_pendingText = action->text();
    slotSendMessage();
}

void KQ_IM_WInputWidget::slotFastReply(QString text)
{
    // The text must not be empty: an empty m_pendingText means there is no reply, and the typed
    // text would be taken instead.
    m_pendingText = text;
    slotSendMessage();
}

void KQ_IM_WInputWidget::slotSendFailed()
{
    // Failed texts, pictures and files all end here; the signal does not say which of them it was.
    emit sigSendFailed();
}

void KQ_IM_WInputWidget::slotIpSMSSendOK()
{
    if (m_signature.isEmpty())
        return;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return;
    QStringList list = setting->getSignaTureList();
    // A signature that is already saved keeps its place in the list.
    if (list.contains(m_signature))
        return;
    // The newest goes in front and the list is cut to five: A B C D E with F used becomes F A B C
    // D.
    list.prepend(m_signature);
    setting->setSignaTureList(list.mid(0, 5));
}

// ---- Counter, limit, typing notice ----

void KQ_IM_WInputWidget::slotContentCount()
{
    // A running timer means that a notice went out less than 10 seconds ago. Changes at 0, 3 and
    // 12 seconds give notices at 0 and 12. Without a chat the timer is not started, so the next
    // change tries again.
    if (m_chatKind == EN_CHAT_KIND_SINGLE && !m_typingTimer->isActive()) {
        if (const XS_ImUnifiedChatSP chat = currentChat()) {
            m_typingTimer->start();
            chat->sendTyping();
        }
    }
    if (m_controlState->windowMode == EN_WINDOW_MODE_SMS)
        countSmsText();
    else
        countMessageText();
}

void KQ_IM_WInputWidget::countSmsText()
{
    const QString plain = m_editArea->toPlainText();
    const int n = int(plain.size());
    if (n > MaxChars) {
        // The characters just typed before the cursor go; whatever is still too much (a text set
        // as a whole, the cursor at its start) goes from the end.
        const int p = m_editArea->textCursor().position();
        // With 3 characters too many and the cursor at 50, start is 47 and the characters 47 to 49
        // go. With the cursor at 1, start is 0, one character goes there and truncate takes the
        // other two from the end.
        const int start = qMax(0, p - (n - MaxChars));
        QString kept = plain;
        kept.remove(start, p - start);
        kept.truncate(MaxChars);
        // This emits textChanged and so runs the counter once more, now with a text that fits.
        // That inner run sets the label, so this one returns without doing it.
        m_editArea->setPlainText(kept);
        QTextCursor cursor = m_editArea->textCursor();
        // setPlainText puts the cursor at the start; it goes back to where the characters were
        // removed, but no further than the new end.
        cursor.setPosition(qMin(start, int(kept.size())));
        m_editArea->setTextCursor(cursor);
        return;
    }
    // The label appears with 9 characters left and counts down to 0; with 10 or more left it stays
    // empty.
    if (n > MaxChars - 10)
        m_countLabel->setText(tr("还可以输入字数：%1").arg(MaxChars - n));
    else
        m_countLabel->clear();
    m_countLabel->adjustSize();
}

void KQ_IM_WInputWidget::countMessageText()
{
    // Counts what would be sent, not what is seen: an emoticon counts as its code plus two spaces,
    // not as one character.
    const int m = int(htmlToMessageText(m_editArea->toHtml()).size());
    if (m > MaxChars) {
        m_countLabel->setText(tr("已超过字数：%1").arg(m - MaxChars));
        m_countLabel->adjustSize();
        // A text that is too long is not cut as in SMS mode; sending is blocked instead. The
        // button and m_sendAllowed go together, as the Enter keys look only at the flag.
        m_enterBtn->setEnabled(false);
        m_sendAllowed = false;
    } else if (m == 0) {
        if (!m_countLabel->text().isEmpty())
            m_countLabel->clear();
        // Once the input is empty there is nothing left to go out: a picture the user deleted must
        // not be sent with the next message.
        m_pendingPicture.clear();
        m_pendingPng.clear();
        m_pendingText.clear();
        m_editArea->setTextColor(m_textColor);
    } else {
        m_countLabel->clear();
        // Back within the limit sending is allowed again, except for a peer that cannot be
        // reached.
        if (!m_peerUnreachable) {
            m_enterBtn->setEnabled(true);
            m_sendAllowed = true;
        }
    }
}

void KQ_IM_WInputWidget::slotUpdateCaption()
{
    // No notice is sent here. The idle timer is what lets the next change of the text send one.
    m_typingTimer->stop();
}

// ---- Files and pictures ----

void KQ_IM_WInputWidget::showRefusal(const QString& text, bool cancel) const
{
    auto* dialog = new KQ_Common_TipsDialog(borderWidth(), text, nullptr);
    // The flag only decides whether a Cancel button is shown; which button the user presses makes
    // no difference.
    if (!cancel)
        dialog->hideCancelButton();
    dialog->exec();
    delete dialog;
}

void KQ_IM_WInputWidget::slotSendFile(QUrl url)
{
    ZELQ_LogInfoStr(FileTag, "%s enter ", FileFn);
    // This check and the next three end without telling the user anything; only problems with the
    // file itself bring up a dialog.
    if (m_chatKind == EN_CHAT_KIND_GROUP)
        return;
    if (!m_bRcsContact) {
        ZELQ_LogInfoStr(FileTag, "%s leave m_bRcsContact=false", FileFn);
        return;
    }
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without a settings object sending files counts as enabled.
    if (setting && !setting->getFileSendEnable()) {
        ZELQ_LogInfoStr(FileTag, "%s leave isSendFile=false", FileFn);
        return;
    }
    // Empty for a URL that does not name a local file, a web address for instance.
    const QString path = url.toLocalFile();
    if (path.isEmpty()) {
        ZELQ_LogInfoStr(FileTag, "%s leave strFilePath is null", FileFn);
        return;
    }
    ZELQ_LogInfoStr(FileTag, "%s strFilePath:%s ", FileFn, path.toUtf8().constData());

    // Split into a list so that the whole extension has to match; a search in the joined string
    // would also find a part such as "ba".
    if (QStringLiteral("exe;bat;com;vbs;sql").split(QLatin1Char(';')).contains(KQ_Platform_FileName::extension(path))) {
        showRefusal(tr("不支持该类型的文件发送"), true);
        ZELQ_LogInfoStr(FileTag, "%s leave fileType not send", FileFn);
        return;
    }
    // Only a regular file goes: a folder, pipe or device counts as empty.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) {
        showRefusal(tr("文件大小不能为空"), true);
        ZELQ_LogInfoStr(FileTag, "%s leave fileSize=0", FileFn);
        return;
    }
    const XS_ImUnifiedChatSP chat = currentChat();
    if (!chat) {
        ZELQ_LogInfoStr(FileTag, "%s leave ", FileFn);
        return;
    }
    qint64 limit = MultiChatFileLimit;
    if (m_chatKind == EN_CHAT_KIND_SINGLE) {
        int kb = chat->getMaxFileSize();
        ZELQ_LogInfoStr(FileTag, "%s maxFile size %d ", FileFn, kb);
        // A chat that reports no usable limit gets 20480 KB, which is 20971520 bytes.
        if (kb < 1)
            kb = 20480;
        // Widened before the multiplication, because an int would overflow from 2097152 KB on.
        limit = qint64(kb) * 1024;
    }
    // A file of exactly the limit still goes.
    if (info.size() > limit) {
        showRefusal(tr("文件大小超过上限"), false);
        if (m_chatKind == EN_CHAT_KIND_SINGLE)
            ZELQ_LogInfoStr(FileTag, "%s leave ", FileFn);
        return;
    }
    m_lastFile = chat->sendFile(path, path);
    if (m_lastFile) {
        connect(m_lastFile.data(), SIGNAL(sigFileSendFailed()), this, SLOT(slotSendFailed()));
    } else {
        // Not stored (a full disk): no row shows it, so the user is told it did not go.
        qWarning("chat: a file could not be stored and was not sent");
        tellNotStored(tr("文件未能保存，没有发出（磁盘可能已满）。\n请腾出空间后再发送。"));
    }
    ZELQ_LogInfoStr(FileTag, "%s leave ", FileFn);
}

void KQ_IM_WInputWidget::slotSaveShotImg(QString file, QByteArray unwritten)
{
    // Only one picture can wait: a newer one replaces it. slotSendMessage uses the bytes if the
    // file is not there when the message goes out.
    m_pendingPicture = file;
    m_pendingPng = unwritten;
}

qint64 KQ_IM_WInputWidget::pictureFileLimit() const
{
    const XS_ImUnifiedChatSP chat = currentChat();
    const int kb = chat ? chat->getMaxFileSize() : 0;
    // The same fallback as for files, also used when there is no chat. The 5 MB limit for
    // multi-party files does not apply here.
    return qint64(kb < 1 ? 20480 : kb) * 1024;
}

bool KQ_IM_WInputWidget::sendImage(QString path)
{
    const XS_ImUnifiedChatSP chat = currentChat();
    if (!chat)
        return false;
    // Without a message object the result is false, and slotSendMessage then leaves the picture in
    // the input.
    m_lastImage = chat->sendImage(path, path);
    if (m_lastImage)
        connect(m_lastImage.data(), SIGNAL(sigImageSendFailed()), this, SLOT(slotSendFailed()));
    return bool(m_lastImage);
}

// ---- Emoticons, font, colour ----

void KQ_IM_WInputWidget::slotInputExpress(QString code, QString path)
{
    Q_UNUSED(code) // the code comes from the dictionary by the picture's path when sending
    const QImage picture(path);
    // The resource and the image format below use the same path, which is how the document finds
    // the picture. htmlToMessageText later gets the path back as the image source and looks up the
    // code by it.
    m_editArea->document()->addResource(QTextDocument::ImageResource, QUrl(path), picture);
    QTextImageFormat format;
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    format.setName(path);
    m_editArea->textCursor().insertImage(format);
    // The cursor now has the picture's format, which carries no colour, so the chosen colour is
    // set again for the text typed next.
    m_editArea->setTextColor(m_textColor);
}

void KQ_IM_WInputWidget::slotSetFont(QFont font)
{
    m_textFont = font;
    m_editArea->setFont(font);
}

void KQ_IM_WInputWidget::slotSetColor(QColor color)
{
    m_textColor = color;
    // With a picture waiting the colour is only remembered; countMessageText applies it once the
    // input is empty again.
    if (!m_pendingPicture.isEmpty())
        return;
    QTextCursor cursor = m_editArea->textCursor();
    const int position = cursor.position();
    // Selecting the whole document moves the cursor, hence the position saved above. Merging
    // changes the foreground alone and leaves fonts and picture names as they are.
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
    cursor.setPosition(position);
    m_editArea->setTextCursor(cursor);
    // The merge covers the text already there; this sets the colour for what is typed next.
    m_editArea->setTextColor(color);
    m_editArea->setFocus(Qt::OtherFocusReason);
}

void KQ_IM_WInputWidget::slotHasTextPasted()
{
    // Pasted text loses the colour it brought and takes the one chosen for the input, as does the
    // text around it.
    slotSetColor(m_textColor);
}

// ---- Size ----

QSize KQ_IM_WInputWidget::sizeHint() const
{
    // The first call gives the opening height of 97; later calls give the current size, so a
    // layout keeps the height that was set meanwhile. Any caller uses up the first answer, so do
    // not ask for the hint before the layout does.
    if (m_firstSizeHint) {
        m_firstSizeHint = false;
        return QSize(width(), 97);
    }
    return size();
}

void KQ_IM_WInputWidget::slotResizeViewHeight(int height)
{
    // The limits are saved on the first call only, before setFixedHeight overwrites them.
    if (!m_heightsSaved) {
        m_heightsSaved = true;
        m_savedMinHeight = minimumHeight();
        m_savedMaxHeight = maximumHeight();
    }
    // Sets the minimum and maximum to the same value, which forces the height at once. Putting the
    // saved limits back leaves the widget free to be resized again.
    setFixedHeight(height);
    setMinimumHeight(m_savedMinHeight);
    setMaximumHeight(m_savedMaxHeight);
}
