#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class KQ_Setting_WFilePathManage;

// The file page of the settings window: where received files, audio files and data files (contact
// avatars and the like) are kept, each folder shown in an open-only row.
class KQ_Setting_WFileManage : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WFileManage(QWidget* parent = nullptr);
    ~KQ_Setting_WFileManage() override;

public slots:
    void slotSaveFilePath();

private:
    QLabel* m_titlefilePath;
    KQ_Setting_WFilePathManage* m_transferSavePath;
    KQ_Setting_WFilePathManage* m_aduioSavePath;
    KQ_Setting_WFilePathManage* m_dataSavePath;
};
