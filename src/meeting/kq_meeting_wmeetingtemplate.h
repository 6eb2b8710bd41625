#pragma once

#include "kq_common_qsswindow.h"
#include "xs_meeting.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRegularExpressionValidator;
class KQ_Common_WComboBox;
class KQ_Common_WSpacer;
class KQ_Meeting_PartListView;
class KQ_Meeting_WCreateTitleBar;
class KQ_Model_MeetingMemberModel;

// The window in which the user creates a conference template, looks at one, edits it or removes
// it: create mode ("新建模版"), view mode ("模版详情", read-only) and edit mode ("编辑模版") on one
// set of widgets. It deletes itself when it closes; the service's answers to create, modify and
// remove are shown by the meeting controller.
class KQ_Meeting_WMeetingTemplate : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WMeetingTemplate(QWidget* parent = nullptr);
    ~KQ_Meeting_WMeetingTemplate() override;

    void showCreateMode();
    // readOnly true: view mode; false: edit mode.
    void showTemplate(bool readOnly, XS_MeetingTemplateInfo info);

    bool isCreateMode() const { return m_createMode; }
    XS_MeetingTemplateInfo templateInfo() const { return m_info; }
    KQ_Meeting_PartListView* personList() const { return m_personList; }

public slots:
    void slotClose();
    void slotSaveTemplate();
    void slotEditTemplate();
    void slotRemoveTemplate();
    void slotShowAddPerson();
    void slotDurHour(int iNum);
    void slotDurMinute(int iNum);
    void slotDurTimeHourClicked();
    void slotDurTimeMiniteClicked();
    void slotDispayResult(XS_MeetingOperateRst operateRst);
    void slotEtpDialogAccept();

private:
    void setTitle(const QString& title);
    // View widgets visible in view mode, edit widgets otherwise.
    void showViewWidgets(bool view);

    XS_MeetingTemplateInfo m_info;
    bool m_createMode = false;
    bool m_viewMode = true;
    QVector<int> m_mediaTypes;
    KQ_Model_MeetingMemberModel* m_memberModel;

    KQ_Meeting_WCreateTitleBar* m_titleBar;
    QLineEdit* m_templetEdit;
    QLineEdit* m_subjectEdit;
    QLabel* m_showMeetingType;
    QRadioButton* m_audioType;
    QRadioButton* m_videoType;
    KQ_Common_WComboBox* m_durTimeHour;
    QLabel* m_showDurTimeHour;
    KQ_Common_WComboBox* m_durTimeMinute;
    QLabel* m_showDurTimeMinute;
    QLineEdit* m_countEdit;
    QRegularExpressionValidator* m_countValidator;
    QPushButton* m_showAddPerson;
    KQ_Meeting_PartListView* m_personList;
    QPushButton* m_saveTemplate;
    QPushButton* m_editTemplate;
    QPushButton* m_cancel;
    QPushButton* m_removeTemplate;
};
