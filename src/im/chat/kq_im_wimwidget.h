#pragma once

#include "kq_common_qsswindow.h"
#include "kq_im_controlstateholder.h"
#include "kq_model_etpcontactdata.h"
#include "xs_im.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>

struct IMParam;
class QShortcut;
class QVBoxLayout;
class KQ_Common_MVDFactory;
class KQ_Common_WPanel;
class KQ_Common_WidgetMagnet;
class KQ_IM_CallControl;
class KQ_IM_ControlState;
class KQ_IM_FastreplyMenu;
class KQ_IM_WAttendeeView;
class KQ_IM_WAudioControlView;
class KQ_IM_WDialWidget;
class KQ_IM_WFaceExpress;
class KQ_IM_WFastReplyList;
class KQ_IM_WFontWidget;
class KQ_IM_WInputToolBar;
class KQ_IM_WInputWidget;
class KQ_IM_WSmsModeWidget;
class KQ_IM_WTipView;
class KQ_IM_WTitleBar;
class KQ_IM_WToolBar;
class KQ_IM_WVideoControlView;
class KQ_IM_WVideoView;

// The chat window: one frameless window per conversation (one-to-one, multi-party or fixed group),
// opened by the chat-window registry from an IMParam. It lays its parts out in one column (title
// bar and tool bar on the header panel, call panels, tips, attendees, the message view, font panel,
// SMS banner, input tool bar, input), owns the chat's control state and call controller, and shows
// what the control state says. Free, it moves, maximises and closes itself; merged into the chat
// container it asks the container through its signals. It has one owner: it deletes itself when
// closed, and the registry's list and the container only hold the registry's shared pointer.
class KQ_IM_WIMWidget : public KQ_Common_QssWindow, public KQ_IM_ControlStateHolder
{
    Q_OBJECT

public:
    // The size a new chat window opens with (the registry centres it by this size).
    static constexpr int DefaultWidth = 439;
    static constexpr int DefaultHeight = 590;

    explicit KQ_IM_WIMWidget(IMParam* param, QWidget* parent = nullptr);
    ~KQ_IM_WIMWidget() override;

    // The window's control state; what getChatControlState hands the window's children.
    Q_INVOKABLE QSharedPointer<KQ_IM_ControlState> getControlState() const override;
    // The registry key of this window's chat (makeImWidgetKey over the control state).
    Q_INVOKABLE QString widgetKey() const;

    // Into the container's mode (margin 0, not resizable) or back to a free window.
    void setMerged(bool merged);
    // The title bar and the header panel as normal (true) or maximised (false).
    void setTitleNormalState(bool normal);
    // 0 call only, 1 IM, 2 SMS (one-to-one chats only).
    void setWindowMode(int mode);
    // Makes the visible parts follow the control state.
    void refreshLayout();
    // The window's call now runs in another window: this one lets it go, without hanging up,
    // and shows its chat again.
    void letCallGo();
    // The SMS signature chosen in the input tool bar.
    QString signatureText() const;

    // -1 nothing to warn about, 6 a call runs, 7 a file transfer of the chat runs, 8 unsent text.
    int closePromptType();
    // Asks when something would be lost; on yes the text is cleared and the call hung up. False
    // when the user declines.
    bool confirmClose();

    // The window's parts, for the container and tests.
    KQ_IM_WTitleBar* titleBar() const { return m_titleBar; }
    KQ_IM_WToolBar* toolBar() const { return m_toolBar; }
    KQ_IM_WInputToolBar* inputToolBar() const { return m_inputToolBar; }
    KQ_IM_WInputWidget* inputWidget() const { return m_inputWidget; }
    KQ_IM_WAttendeeView* attendeeView() const { return m_attendeeView; }
    KQ_IM_WAudioControlView* audioControlView() const { return m_audioControlView; }
    KQ_IM_WVideoControlView* videoControlView() const { return m_videoControlView; }
    KQ_IM_WVideoView* videoView() const { return m_videoView; }
    KQ_IM_WTipView* strangerTipView() const { return m_strangerTipView; }
    KQ_IM_WTipView* netTipView() const { return m_netTipView; }
    KQ_IM_WSmsModeWidget* smsModeWidget() const { return m_smsModeWidget; }
    KQ_IM_WFontWidget* fontWidget() const { return m_fontWidget; }
    KQ_IM_WFaceExpress* faceExpress() const { return m_faceExpress; }
    KQ_IM_WDialWidget* dialWidget() const { return m_dialWidget; }
    KQ_IM_CallControl* callControl() const { return m_callControl; }
    QWidget* messageView() const { return m_messageView; }
    KQ_Common_WPanel* headerPanel() const { return m_wBluePanel; }
    KQ_IM_FastreplyMenu* fastReplyMenu() const { return m_fastmenu; }
    KQ_IM_WFastReplyList* fastReplyList() const { return m_wFastReplyList; }
    const QList<KQ_Model_EtpContactData>& pendingConfMembers() const { return m_pendingConfMembers; }

    // The numbers a picked entry contributes: primary, mobile, company, then the chosen number.
    static QStringList pickedNumbers(const QList<KQ_Model_EtpContactData>& picked);
    // One member record per selected number among primary, mobile and company.
    static QList<XS_ImChatMemberInfo> pickedMemberInfos(const QList<KQ_Model_EtpContactData>& picked);

signals:
    void sigInitGeometry();
    void sigImContainerMove(QPoint moveDistance);
    void sigImClose();
    void sigExitMultiChat();
    void sigMultiImClose(KQ_IM_WIMWidget* window);
    void sigModeChange(KQ_IM_WIMWidget* window);
    void sigImNoraml();
    void sigImMax();
    void sigImMin();
    void sigMergeImWidget(KQ_IM_WIMWidget* window);
    void sigShowHistory(QString id);
    // The window now shows another chat (a one-to-one chat turned multi-party): widgetKey changed.
    void sigWidgetKeyChanged(KQ_IM_WIMWidget* window);

public slots:
    // Applies a request for this chat (invoked by name, directly, by the IM controller).
    void slotChangeParam(IMParam* param);
    void slotControlStateChanged();
    void slotFaceExpress();
    void slotShowNormal();
    void slotShowMax();
    void slotMergeImWidget();
    void slotShowMinimized();
    void slotCloseImWidget();
    void slotExitMultiChat();
    void slotCloseImWidgetForced();
    void slotSetMergeBtnState();
    void slotTwoToThree(QString groupId);
    void slotAddMemberCtoConf();
    void slotIsChairman(bool chairman);
    void slotChangeTwoToThreeStatus(bool on);
    // The fit step of refreshLayout alone.
    void slotUpdateLayout();
    void slotCreateGroupIM(QString chatId);
    void slotSetVideoPopuPos();
    void slotSetDialVisble();
    void slotChangeDialParent();
    void slotSetDialShowPos();
    void slotExitTempGroup(QString groupId);
    void slotPresInfoChanged(XS_PresData data);
    void slotGroupDismissed(QString groupId, QString name, QString admin);
    void slotMemberRemoved(QString groupId, QString name, QString admin);
    void slotMultiCallChanged(ZELQ_ULONG callId);
    // Starts the call the control state asks for.
    void slotMakeCall();
    void slotMove(QPoint moveDistance) override;
    void slotDoAction(int action, QPoint anchor);
    void slotDoAction(int action);
    void slotSetWindowTitleName();
    void slotChangeWindowTitleName();
    void slotInputToolBarMoveToPosY(int y);
    void slotFastReplyPosChange();
    void slotanomalyTipShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUi();
    void initConnections();
    // Actions of the tool bars.
    void startAudioCall();
    void startVideoCall();
    void startConference();
    void startDataSharing();
    void inviteMembers();
    void convertToMultiChat(const QList<KQ_Model_EtpContactData>& picked);
    QList<KQ_Model_EtpContactData> pickContacts();
    void escalateCallToMultiChat();
    void toggleEmoticonPicker();
    void showFastReplyList(QPoint anchor);
    // IM (0) and SMS (5) buttons pressed in their own mode: back to call only.
    void leaveToCallOnly();
    // The chat became multi-party: the new attendee panel takes the old one's place.
    void rebuildAttendeeView(bool withConnect);
    // The first steps of becoming the multi-party chat: kind and id, input mode, tool bar, and the
    // registry told of the new key.
    void becomeMultiChat(const QString& chatId);
    void connectMembersToTitle();
    // The fit step of refreshLayout.
    void fitToContent();
    // Free and not maximised: 20 (the settings' border width); merged: 0.
    int freeMargin() const;
    void invokeResizeView(int delta);
    // Esc: an open dial pad closes first; otherwise the window closes as its title bar closes it.
    void escapePressed();
    // Ctrl+D: the bug-report page.
    static bool isBugReportKey(const QKeyEvent* event);
    static void openBugReport();

    QVBoxLayout* m_mainLayout = nullptr;
    KQ_Common_WPanel* m_wBluePanel = nullptr;
    KQ_IM_WTitleBar* m_titleBar = nullptr;
    KQ_IM_WToolBar* m_toolBar = nullptr;
    KQ_IM_WAttendeeView* m_attendeeView = nullptr;
    KQ_IM_WAudioControlView* m_audioControlView = nullptr;
    KQ_IM_WVideoControlView* m_videoControlView = nullptr;
    KQ_IM_WVideoView* m_videoView = nullptr;
    KQ_IM_WTipView* m_strangerTipView = nullptr;
    KQ_IM_WTipView* m_netTipView = nullptr;
    KQ_IM_WFontWidget* m_fontWidget = nullptr;
    KQ_IM_WFaceExpress* m_faceExpress = nullptr;
    KQ_IM_WInputToolBar* m_inputToolBar = nullptr;
    KQ_IM_WInputWidget* m_inputWidget = nullptr;
    KQ_IM_WSmsModeWidget* m_smsModeWidget = nullptr;
    KQ_IM_CallControl* m_callControl = nullptr;
    KQ_IM_WDialWidget* m_dialWidget = nullptr;
    KQ_Common_WidgetMagnet* m_dialMagnet = nullptr;
    QWidget* m_messageView = nullptr;
    QSharedPointer<KQ_Common_MVDFactory> m_viewFactory;
    KQ_IM_FastreplyMenu* m_fastmenu = nullptr;
    KQ_IM_WFastReplyList* m_wFastReplyList = nullptr;
    QPoint m_fastReplyAnchor;
    QShortcut* m_escShortcut = nullptr;
    QSharedPointer<KQ_IM_ControlState> m_controlState;
    QPoint m_normalPos;
    QSize m_normalSize{0, 0};
    int m_fitMode = 1;
    QList<KQ_Model_EtpContactData> m_pendingConfMembers;
    // Kept so that their signals keep coming: the peer's presence (one-to-one) and the chat's
    // session (multi-party).
    XS_PresContactPresenceSP m_presence;
    XS_ImUnifiedChatSP m_chatSession;
};
