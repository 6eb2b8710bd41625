#pragma once

#include "kq_common_qsswidget.h"

#include <QString>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class KQ_Common_WComboBox;
class KQ_Setting_getInputKey;

// The general page of the settings window: always on top, away after a time without input, the
// automatic reply while away with its list of texts, the close behaviour of the main and merged
// chat windows, automatic login, the remembered password, start at log-in, the language and the
// global hot key. Every control writes its setting the moment it changes; nothing waits for a
// confirmation. Built anew, from the stored values, with each settings window.
class KQ_Setting_WBasic : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WBasic(QWidget* parent = nullptr);
    ~KQ_Setting_WBasic() override;

public slots:
    void slotAwaysOnTop();
    void slotMouseNoMove();
    void slotMouseNoMove(QString entry);
    void slotLeaveAutoReply();
    void slotAutoReplyContentChange();
    void slotAddReply();
    void slotModifyReply();
    void slotModifyedReply(QString text);
    void slotModifyedReply(QListWidgetItem* item);
    void slotModifyedReply();
    void slotDeletReply();
    void slotCloseMainWPromptShow();
    void slotCloseMainFrameRadioModify();
    void slotCloseMergeWRadioModify();
    void slotMergePromptShow();
    void slotMergePromptShow(bool on);
    void slotMergeCloseAll(bool on);
    void slotAutoLogin();
    void slotRmbPsw();
    void slotStartupPowerOn();
    void slotSetLanguage(QString name);
    void slotRestoreHotkey();
    void slotHideMainFrame(bool hide);
    void slotShowMainFramePrompt(bool show);
    void slotsetHotkey();

private:
    void initUi();
    void initConnections();
    void loadValues();
    void updateReplyButtons();
    // Runs the reply editor modally; its text comes back through slotModifyedReply(QString).
    void runReplyEditor(bool add, const QString& text);

    QString m_unit;
    // 0 adding, 1 changing: what to do with the text the editor returns.
    int m_replyMode = 0;

    QCheckBox* m_awaysOnTop;
    QCheckBox* m_mouseNoMove;
    KQ_Common_WComboBox* m_statusChangeTimebox;
    QCheckBox* m_leaveReply;
    QListWidget* m_replyView;
    QPushButton* m_addReply;
    QPushButton* m_modifyReply;
    QPushButton* m_deleReply;
    QCheckBox* m_closeMainWidget;
    QRadioButton* m_closeAndExit;
    QRadioButton* m_closeAndMin;
    QCheckBox* m_closeMergeWidget;
    QRadioButton* m_mergeCloseCurrent;
    QRadioButton* m_mergeCloseAll;
    QButtonGroup* m_closeGroup;
    QButtonGroup* m_mergeGroup;
    QCheckBox* m_autoLoginNext;
    QCheckBox* m_rmbPsw;
    QCheckBox* m_startupPowerOn;
    QLabel* m_languageHeadline;
    QLabel* m_languageSplit;
    KQ_Common_WComboBox* m_languageBox;
    QLabel* m_workByRestart;
    QLabel* m_abstractMsg;
    KQ_Setting_getInputKey* m_hotkeyEdit;
    QPushButton* m_restoreToDefault;
};
