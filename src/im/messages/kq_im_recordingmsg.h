#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class KQ_IM_ElidedLabel;
class QLabel;
class QPushButton;

// The row of a call recording (item type 15) in a chat's message list: the recording's file name,
// when it ended and how long it is, and a button that shows the file in its folder. Filled once,
// when built.
class KQ_IM_RecordingMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_RecordingMsg(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_IM_RecordingMsg() override;

    // The part of a path after its last "\" or "/"; the whole path without either.
    static QString fileNameOf(const QString& path);
    // The length between the two times; "00:00:00" when the end is not after the start.
    static QString lengthText(uint startTime, uint endTime);

public slots:
    void slotOpenFolder();

private:
    void fill();

    QLabel* m_labTitlePng = nullptr;
    // Shortened in the middle, so that the end time beside it stays whole.
    KQ_IM_ElidedLabel* m_labFileName = nullptr;
    QPushButton* m_btnOpenFolder = nullptr;
    QLabel* m_timeEndLab = nullptr;
    QLabel* m_timeLengthLab = nullptr;
    XS_ImRecordInfo m_recordInfo;
    QString m_filePath;
};
