#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class QLabel;
class QPushButton;

// A file the user sent, in the history list: "my name  time", the file's path and size, and its
// final transfer state.
class KQ_History_WFileSend : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WFileSend(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WFileSend() override;

private:
    void setupUi();
    void initData();

    XS_ImHistoryData historyData;
    QLabel* m_personInfoLab = nullptr;
    QLabel* m_picLab = nullptr;
    QLabel* m_fileInfoLab = nullptr;
    QPushButton* m_sendFailedBtn = nullptr;
    QPushButton* m_canceledBtn = nullptr;
    QPushButton* m_sentBtn = nullptr;
};
