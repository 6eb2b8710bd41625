#pragma once

#include "kq_common_elidedlabel.h"
#include "kq_common_qsswidget.h"
#include "xs_contact.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class QFontMetrics;
class QLabel;
class QMovie;
class KQ_IM_ControlState;

// The caption the chat headers write when they learn a name (the last writer wins); nothing reads
// it: chat window titles stay empty.
extern QString g_imWindowCaption;

// Who a chat is with, at the left of a chat window's title bar: avatar, name, presence icon and
// signature of a one-to-one chat's peer (with a typing indicator over the avatar), the subject and
// member count of a multi-party chat, or a fixed group's name. It follows the services for changes,
// opens the contact or group detail when the avatar is clicked, and lets the avatar of a free chat
// window be dragged onto the chat container's tab list. Names from other users are plain text.
class KQ_IM_WPersonInfo : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WPersonInfo(QWidget* parent = nullptr);
    ~KQ_IM_WPersonInfo() override;

    // The chat became multi-party: rebuild from the control state.
    void refreshFromControlState();
    // The multi-party chat's members changed.
    void refreshMembers();
    // text elided to width in "Microsoft YaHei" 18 px; a multi-party chat keeps its "(n人)" whole.
    QString elideName(const QString& text, int width) const;

    // The parts, for the title bar and tests.
    QLabel* avatarLabel() const { return m_imHeadPicture; }
    QLabel* typingLabel() const { return m_inputStatus; }
    QMovie* typingMovie() const { return m_typingMovie; }
    QLabel* statusIcon() const { return m_imicon; }
    QLabel* nameLabel() const { return m_imName; }
    QLabel* signatureLabel() const { return m_imPersonWrite; }
    QTimer* typingTimer() { return &m_typingTimer; }
    QString fullName() const { return m_fullName; }
    // The "KQ_IM_DRAG_MARK" data of a chat drag: one QString in a Qt 4.8 data stream.
    static QByteArray dragPayload(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void resizeEvent(QResizeEvent* event) override;
    void slotPresInfoChanged(XS_PresData presData);
    void slotContactInfoChanged(XS_ContactData stContactInfo);
    void slotNetDisconnected();
    void slotAgainConnected();
    void slotSetPersonsInfo(QString dwChatId);
    void slotGroupChanged(QString strGroupId, ZELQ_INT iModifyType);
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);
    void slotLinkActivated(QString link);
    void slotComposing(ZELQ_BOOL ok);
    void slotUpdateCaption();

private:
    QString elideWith(const QFontMetrics& metrics, const QString& text, int width) const;
    // The width the bar really leaves the name label (at most 220 px).
    int nameRoom() const;
    // Shows text in the name label, elided in the label's own font to nameRoom().
    QString nameToShow() const;
    void showName(const QString& text);
    void initUi();
    QSharedPointer<KQ_IM_ControlState> controlState() const;
    void updateNameToolTip();
    void setAccountInfo(const QString& account);
    void loadContactData(const QString& accountOrNumber);
    void setNumberInfo(const QString& number);
    QString accountAvatarPath(const QString& account) const;
    void setMultiChatInfo(const QString& chatId);
    void setGroupInfo(const QString& groupId);
    void updateStatusIcon();
    void showAvatar(const QString& path, bool round);
    // Starts the drag of a free chat window's avatar; the drag's result.
    Qt::DropAction dragAvatar(QPoint pressPos);

    XS_ImUnifiedChatSP m_chat;
    QLabel* m_imHeadPicture = nullptr;
    QLabel* m_inputStatus = nullptr;
    QMovie* m_typingMovie = nullptr;
    QLabel* m_imicon = nullptr;
    QLabel* m_imName = nullptr;
    KQ_Common_ElidedLabel* m_imPersonWrite = nullptr;
    QString m_fullName;
    // The name as the label would show it whole; elided to the room the bar leaves it.
    QString m_shownName;
    QString m_account;
    QString m_groupId;
    XS_GroupSP m_group;
    int m_chatKind = 0;
    XS_ContactData m_contactData;
    int m_status = 4;
    QTimer m_typingTimer;
    XS_PresContactPresenceSP m_presence;
    XS_ImUnifiedChatSP m_singleChat;
};
