/*
 * Declares a dialog whose input lives in its widgets: no separate record of the new group is kept
 * as a member, so the line edit, text edits, radio buttons and member list hold what the user
 * entered. The slots cover the steps between the pages, the member picker and the outcome of the
 * request. Accessors hand out the inner widgets themselves.
 */
#pragma once

#include "kq_common_qssdialog.h"

#include <QPointer>

// Pointers are all this header needs of these classes, so forward declarations are enough; code
// that calls into them has to include their full headers.
class KQ_COMMON_LineEdit;
class KQ_Common_WTitleBar;
class KQ_EtpContact_WEtpContact;
class KQ_Group_GroupMemberListView;
class QButtonGroup;
class QLabel;
class QMovie;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;

// The window in which the user creates a group: name, summary, announcement and join policy on
// the first page, the first members (picked in the directory) on the second. "创建" sends the
// request and waits for the controller's answer; a refused request keeps the input and says so.
class KQ_Group_WAddNewGroupWidget : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    // Plain-text characters the summary and the announcement keep.
    static constexpr int TextLimit = 85;
    static constexpr int NameLimit = 30;

    explicit KQ_Group_WAddNewGroupWidget(QWidget* parent = nullptr);
    ~KQ_Group_WAddNewGroupWidget() override;

    // The accessors return the live widgets rather than copies, so a change made through them
    // shows in the window at once.
    KQ_COMMON_LineEdit* nameEdit() const { return m_lineeditGroupName; }
    QTextEdit* summaryEdit() const { return m_gDSummaryTextEdit; }
    QTextEdit* announcementEdit() const { return m_gDAnnoTextEdit; }
    QRadioButton* policyRadio(int policy) const;
    KQ_Group_GroupMemberListView* memberView() const { return m_gMemberListView; }
    KQ_EtpContact_WEtpContact* picker() const;
    QStackedWidget* pages() const { return m_groupStackWidget; }
    QLabel* waitLabel() const { return m_waitLabel; }

public slots:
    void slotGroupDataBtnclick();
    void slotGroupMemberBtnclick();
    void slotNextStepBtnClick();
    void slotPreStepBtnClick();
    void slotCreateBtnClick();
    void slotGroupSumEdit();
    void slotGroupAnnouceEdit();
    void slotOpenEtpContact();
    void slotClose();
    void slotEtpDialogAccept();
    // The two overloads differ only in their parameters, so a connect by member pointer has to
    // name the wanted one, for example with qOverload.
    void slotCreateGroupRst(QString groupId, bool success);
    void slotCreateGroupRst(QString groupName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslateUi();
    void stopWaiting();
    bool hasContent() const;
    void showMessage(const QString& text);

    // A QPointer turns null by itself when the picker is destroyed, so test it before each use.
    QPointer<KQ_EtpContact_WEtpContact> m_etpContact;
    // From here on the pointers are raw and have no default value: the constructor has to set each
    // one before anything reads it.
    KQ_Common_WTitleBar* m_groupTopBar;
    QWidget* m_groupTitleWidget;
    QLabel* m_titlePicLab;
    KQ_COMMON_LineEdit* m_lineeditGroupName;
    QLabel* m_labelStar;
    QPushButton* m_btnImTalk;
    QPushButton* m_btnAudioCall;
    QPushButton* m_btnVideoCall;
    QPushButton* m_btnDataShare;
    QPushButton* m_btnSendEmail;
    QPushButton* m_btnMore;
    QWidget* m_groupMidWidget;
    QPushButton* m_groupDataBtn;
    QPushButton* m_groupMemberBtn;
    QButtonGroup* m_tabGroup;
    QStackedWidget* m_groupStackWidget;
    QWidget* m_groupDataWidget;
    QWidget* m_groupMemberWidget;
    QLabel* m_gDSummaryLab;
    QLabel* m_gDAnnoLab;
    QLabel* m_gDAuthLab;
    QTextEdit* m_gDSummaryTextEdit;
    QTextEdit* m_gDAnnoTextEdit;
    QLabel* m_labelStringNumF;
    QLabel* m_labelStringNumS;
    QRadioButton* m_gDNotAuthRadio;
    QRadioButton* m_gDNeedAuthRadio;
    QRadioButton* m_radiobtnforbidden;
    QPushButton* m_gDBtnLine;
    QPushButton* m_btnNextStep;
    QLabel* m_gMNameLab;
    QPushButton* m_gMBtnAdd;
    QPushButton* m_gMTopLineBtn;
    QPushButton* m_gMBottomLineBtn;
    KQ_Group_GroupMemberListView* m_gMemberListView;
    QPushButton* m_gMPreStepBtn;
    QPushButton* m_gMCreateBtn;
    QMovie* m_movie;
    QLabel* m_waitLabel;
};
