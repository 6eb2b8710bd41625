#pragma once

#include "kq_common_qsswidget.h"
#include "xs_im.h"

#include <QColor>
#include <QFont>
#include <QByteArray>
#include <QSharedPointer>
#include <QUrl>

class QAction;
class QLabel;
class QPushButton;
class QTimer;
class KQ_Common_Action;
class KQ_Common_Menu;
class KQ_IM_ControlState;
class KQW_IM_WINPUTEDITER;

// The message input at the bottom of a chat window: the rich-text editor, a character counter,
// the send button and the send-mode menu. It turns the editor's content into message text
// (emoticons as their codes), keeps it within 1200 characters, and sends it through the chat of
// the window: text in IM mode, an IP SMS with the signature in SMS mode, a pasted picture, a fast
// reply, files; it also tells the peer that the user is typing (once per 10 s). Every failed send
// is reported by sigSendFailed.
class KQ_IM_WInputWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    // The most characters a message or an SMS may have.
    static constexpr int MaxChars = 1200;
    // The most characters a paste leaves in the input: ten messages' worth, enough to cut a long
    // text down to a message; more would only hold the client while it is laid out and counted.
    static constexpr int InputCapacity = 10 * MaxChars;

    explicit KQ_IM_WInputWidget(QWidget* chatWindow);
    ~KQ_IM_WInputWidget() override;

    // With true the editor becomes the panel's focus proxy and takes the focus.
    void takeFocus(bool take = true);
    bool hasText() const;
    void clearText();
    // Follows the window's switch between IM and SMS mode.
    void refreshMode();

    // Message text of the editor's rich text: plain paragraphs joined by "\n", every emoticon as
    // " <code> ", any other picture as two spaces.
    static QString htmlToMessageText(QString richText);
    // The text to send now (a pending fast reply first), the editor cleared; "" for nothing.
    QString takeMessageText();
    // The picture goes out; false when it could not be stored (nothing went out).
    bool sendImage(QString path);
    // A message the service could not store: the typed draft back in the editor, the user told.
    void notStored(const QString& draft);
    // Tells the user that what was sent could not be stored, and so did not go.
    void tellNotStored(const QString& text);

    // The process-wide send mode: 0 Enter sends, 1 Ctrl+Enter sends.
    static int sendMode();

    KQW_IM_WINPUTEDITER* editor() const { return m_editArea; }
    QLabel* counterLabel() const { return m_countLabel; }
    QPushButton* sendButton() const { return m_enterBtn; }
    bool sendAllowed() const { return m_sendAllowed; }
    QString pendingPicture() const { return m_pendingPicture; }
    // The typing-notice pause (10 s); running while no further notice may go.
    QTimer* typingTimer() const { return m_typingTimer; }

    QSize sizeHint() const override;

signals:
    void sigSendFailed();

public slots:
    void slotInputExpress(QString code, QString path);
    void slotSendSet();
    void slotSendModel(QAction* action);
    void slotSetColor(QColor color);
    void slotSetFont(QFont font);
    void slotSendMessage();
    void slotSendFile(QUrl url);
    void slotFastReply(QAction* action);
    void slotSendFailed();
    void slotSendText();
    void slotSaveShotImg(QString file, QByteArray unwritten);
    void slotContentCount();
    void slotHasTextPasted();
    void slotUpdateCaption();
    void slotIpSMSSendOK();
    void slotResizeViewHeight(int height);
    void slotFastReply(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    void init();
    void retranslateUi();
    void updateSendToolTip();
    // The chat this panel sends through (fetched anew each time); null when there is none.
    XS_ImUnifiedChatSP currentChat() const;
    // The most bytes a picture message of this chat takes.
    qint64 pictureFileLimit() const;
    // Asks the user (modal); with OK only when cancel is false.
    void showRefusal(const QString& text, bool cancel) const;
    void countSmsText();
    void countMessageText();

    bool m_bRcsContact = false;
    QSharedPointer<KQ_IM_ControlState> m_controlState;
    XS_ImMessageSP m_lastText;
    XS_ImMessageSP m_lastIpSms;
    XS_ImMessageSP m_lastImage;
    XS_ImMessageSP m_lastFile;
    KQW_IM_WINPUTEDITER* m_editArea = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QPushButton* m_enterBtn = nullptr;
    QPushButton* m_setBtn = nullptr;
    KQ_Common_Menu* m_setMenu = nullptr;
    KQ_Common_Action* m_enterAction = nullptr;
    KQ_Common_Action* m_ctrlEnterAction = nullptr;
    QString m_peerId;
    QString m_pendingPicture;
    // The pasted picture's PNG when its file could not be written at the paste (a full disk):
    // written at sending.
    QByteArray m_pendingPng;
    QString m_pendingText;
    int m_chatKind = 0;
    QColor m_textColor;
    QFont m_textFont;
    bool m_sendAllowed = true;
    bool m_peerUnreachable = false;
    QWidget* m_chatWindow = nullptr;
    QTimer* m_typingTimer = nullptr;
    int m_savedMinHeight = 0;
    int m_savedMaxHeight = 0;
    bool m_heightsSaved = false;
    mutable bool m_firstSizeHint = true;
    QString m_signature;
};
