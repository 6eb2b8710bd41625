/*
 * Declares a dialog that shows one group and lets its owner change the details. Public slots take
 * user actions, service answers and group notices, while read-only accessors expose the state and
 * widgets. An edit passes through two copies of the details: the sent one waits in m_pendingInfo,
 * and m_groupInfo keeps the accepted one. The role and the editing flag are shared state, set
 * apart from the widgets themselves.
 */
#pragma once

#include "imparam.h"
#include "kq_common_qssdialog.h"
#include "xs_group.h"
#include "zelq.h"

#include <QPointer>

// Forward declarations are enough here because the inline accessors only pass these pointers along
// and never look inside the types.
class KQ_EtpContact_WEtpContact;
class KQ_Group_DetaiMemberListView;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;

// One group's details: name, number and actions on top; the basic information (the owner edits
// it) and the member list below. A user who is not a member sees a reduced page and may ask to
// join. A save is kept only once the service accepts it.
class KQ_Group_WGroupDetailWidget : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    enum Role { Owner = 0, Member = 1, Outsider = 2 };
    // Before C++17, binding these to a const reference, as qMin does, needs a definition outside
    // the class.
    static constexpr int TextLimit = 85;
    static constexpr int NameLimit = 30;

    KQ_Group_WGroupDetailWidget(XS_GroupSP group, QWidget* parent = nullptr);
    ~KQ_Group_WGroupDetailWidget() override;

    int role() const { return m_role; }
    bool isEditing() const { return m_editing; }
    // Returns a copy, so changing it leaves the window untouched, and an unanswered change does
    // not show in it.
    XS_GroupInfo groupInfo() const { return m_groupInfo; }
    int msgFilterMask() const { return m_msgFilterMask; }
    QStackedWidget* pages() const { return m_stackedWidget; }
    QLineEdit* nameEdit() const { return m_gDNameLineEdit; }
    QTextEdit* summaryEdit() const { return m_gDSummaryTextEdit; }
    QTextEdit* announcementEdit() const { return m_gDAnnoTextEdit; }
    QLabel* titleNameLabel() const { return m_groupNameLab; }
    QLabel* authTip() const { return m_gDAuthTip; }
    QLabel* memberCountLabel() const { return m_gMNameLab; }
    QRadioButton* policyRadio(int policy) const;
    // Null where the role builds none.
    QPushButton* button(const char* objectName) const;
    QWidget* tabBar() const { return m_switchBtnWidget; }
    KQ_Group_DetaiMemberListView* memberView() const { return m_gMemberListView; }
    // May return null, since QPointer drops its target on destruction. It cannot be inline here:
    // QPointer casts from QObject, which needs the complete picker type.
    KQ_EtpContact_WEtpContact* picker() const;

signals:
    // The shared pointer keeps the parameters alive for as long as a receiver holds them.
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotClose();
    void slottoSaveEdit();
    void slottoCancelEdit();
    void slottoEdit();
    void slottoJoinGroup();
    void slottoShowGroupTab();
    void slottoShowMemberTab();
    void slottoAddEtpMember();
    void slotClickOnTalk();
    void slotClickOnAudio();
    void slotClickOnVideo();
    void slotClickOnDataShared();
    void slotClickOnSendEmail();
    void slotClickOnSetBtn();
    void slotActionTriggered(int code);
    void slotGroupSumEdit();
    void slotGroupAnnouceEdit();
    void slotMemberNumChanged(int joined, int total);
    void slotInviteMemberRst(ZELQ_INT result);
    void slotEtpDialogAccept();
    void slotMsgFilterMaskChanged(ZELQ_INT mask);
    void slotGroupDismissed(QString groupId, QString groupName, QString admin);
    void slotMemberRemoved(QString groupId, QString groupName, QString admin);
    void slotGroupAdminChanged(QString groupId, QString newAdmin);

private slots:
    // The answer carries only a result code, so the change it refers to must be remembered in
    // m_pendingInfo.
    void slotModifyGroupRst(ZELQ_INT result);

protected:
    // Sees only events of objects on which this filter was installed; returning true stops the
    // event from reaching them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitle();
    void buildBasicPage();
    void buildMemberPage();
    void retranslateUi();
    void fillGroupInfo();
    void setEditMode(bool edit);
    void setTitleName(const QString& name);
    void showStoredInfo();
    QString policyText(int policy) const;
    // Asks whether to save the edits; true when the user chose to save.
    bool askToSave();
    void showMessage(const QString& text);

    QPointer<KQ_EtpContact_WEtpContact> m_etpContact;
    XS_GroupSP m_group;
    XS_GroupInfo m_groupInfo;
    // A sent change waits here for the service's answer.
    XS_GroupInfo m_pendingInfo;
    // There is room for one waiting change, so a second send before the answer would overwrite the
    // first.
    bool m_pending;
    int m_msgFilterMask;
    int m_role;
    // Set while the window writes its own fields: the length cut leaves them alone.
    bool m_filling;

    // These pointers have no initializers here, so the constructor must set each one, to null
    // where the role builds no widget, before it is read.
    QWidget* m_groupTitleWidget;
    QLabel* m_labelWindowTitle;
    QPushButton* m_btnMin;
    QPushButton* m_btnClose;
    QLabel* m_titlePicLab;
    QLabel* m_groupNameLab;
    QLabel* m_groupIdLabel;
    QPushButton* m_btnImTalk;
    QPushButton* m_btnAudioCall;
    QPushButton* m_btnVideoCall;
    QPushButton* m_btnDataShare;
    QPushButton* m_btnSendEmail;
    QPushButton* m_btnMore;
    QWidget* m_switchBtnWidget;
    QPushButton* m_groupTabBtn;
    QPushButton* m_memberTabBtn;
    QButtonGroup* m_tabGroup;
    QStackedWidget* m_stackedWidget;
    QWidget* m_groupDataWidget;
    QLabel* m_gDNameLab;
    QLineEdit* m_gDNameLineEdit;
    QLabel* m_gDAdminLab;
    QPushButton* m_btnAdmImg;
    QLabel* m_gDAdminDataLab;
    QLabel* m_gDSummaryLab;
    QTextEdit* m_gDSummaryTextEdit;
    QLabel* m_gDAnnoLab;
    QTextEdit* m_gDAnnoTextEdit;
    QLabel* m_gDAuthLab;
    // Radio buttons under one parent exclude each other by default, so clear a choice by checking
    // another one; unchecking the current one has no effect.
    QRadioButton* m_gDNotAuthRadio;
    QRadioButton* m_gDNeedAuthRadio;
    QRadioButton* m_gNobodyJoinRadio;
    QLabel* m_gDAuthTip;
    QPushButton* m_btnBottomLine;
    QPushButton* m_editGroupDataBtn;
    QPushButton* m_saveBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_join;
    QWidget* m_groupMemberWidget;
    QLabel* m_gMNameLab;
    QPushButton* m_gMBtnAdd;
    KQ_Group_DetaiMemberListView* m_gMemberListView;
    bool m_editing;
};
