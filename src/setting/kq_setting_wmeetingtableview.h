#pragma once

#include "kq_common_wtableview.h"

#include <QPixmap>
#include <QPointer>

class KQ_Common_TipsDialog;
class KQ_Model_SettingMeetingModel;
class KQ_Setting_MeetingDelegate;

// The template table of the settings window's meeting page: name, subject and type of each of
// the user's templates, with a delete and an edit icon at the right of the hovered row. A
// release on an icon removes the template or asks the settings controller to open it for
// editing; the model's refusals show in one tips dialog at a time.
class KQ_Setting_WMeetingTableView : public KQ_Common_WTableView
{
    Q_OBJECT
public:
    explicit KQ_Setting_WMeetingTableView(QWidget* parent = nullptr);
    ~KQ_Setting_WMeetingTableView() override;

    void initView() override;
    void initConnections() override;

    static constexpr int ColumnWidths[3] = {123, 132, 155};

    KQ_Model_SettingMeetingModel* meetingModel() const { return m_model; }
    KQ_Setting_MeetingDelegate* meetingDelegate() const { return m_delegate; }
    KQ_Common_TipsDialog* tipsDialog() const;

public slots:
    void slotShowTips(const QString& text);
    void slotTipsDlgFinished(int result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether x lies in the delete (edit) icon's range; both ranges are the delete image wide.
    bool onDelete(int x) const;
    bool onInformation(int x) const;

    QPixmap m_deleteImage;
    KQ_Setting_MeetingDelegate* m_delegate = nullptr;
    KQ_Model_SettingMeetingModel* m_model = nullptr;
    QPointer<KQ_Common_TipsDialog> m_tipsDialog;
};
