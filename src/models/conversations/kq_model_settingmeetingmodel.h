#pragma once

#include "kq_common_tablemodel.h"
#include "xs_meeting.h"

#include <QString>

// The template table of the settings window's meeting page: the user's conference templates
// (name, subject, type), one row per template id, mirrored from the template manager. The
// manager's answers change the rows only while the page is shown; the template named "default"
// is never sent for removal.
class KQ_Model_SettingMeetingModel : public KQ_Common_TableModel
{
    Q_OBJECT

public:
    // Asks every template the manager holds for its details; starts without rows.
    explicit KQ_Model_SettingMeetingModel(QObject* parent = nullptr);
    ~KQ_Model_SettingMeetingModel() override;

    // The row's template; false for a row out of range or without a template.
    bool templateAt(int row, XS_MeetingTemplateInfo& out) const;
    // Asks the manager to remove the row's template; the row goes when the removal succeeds.
    // "default" is refused with a message (sigShowTips).
    void removeRowData(int row) override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Set by the page's table view while it is shown; the manager's answers are ignored otherwise.
    bool shown;

signals:
    void sigShowTips(QString text);

public slots:
    void slotRemoveTemplateRst(XS_MeetingOperateRst rst, ZELQ_INT templateId);
    void sloRefreshRst();
    void sloTemplateModifyRst(ZELQ_INT templateId, XS_MeetingOperateRst rst);
    void slotTemplateDispalyRst(XS_MeetingOperateRst rst, ZELQ_INT templateId);

private:
    int rowOfTemplate(int templateId) const;
    void addTemplate(const XS_MeetingTemplateInfo& info, int row);
    void removeRowAt(int row);
    void refreshTemplateRow(int templateId);
};
