#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class QLabel;
class KQ_Common_ElidedLabel;

// A stored business card in the history list: "sender  time" above a small card with the
// name and number of the "name||number" text.
class KQ_History_VcardMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_VcardMsg(const QModelIndex& index, int width, QWidget* parent = nullptr);
    ~KQ_History_VcardMsg() override;

private:
    void setupUi();
    void initData();
    void setCardText(const QString& text);

    XS_ImHistoryData historyData;
    QLabel* m_perInfoLab = nullptr;
    QWidget* m_widget = nullptr;
    QLabel* m_leftPicLab = nullptr;
    QLabel* m_rightPicLab = nullptr;
    QLabel* m_titleLab = nullptr;
    QWidget* m_wmborder = nullptr;
    QWidget* m_wbottom = nullptr;
    QLabel* m_vcardPicLab = nullptr;
    QLabel* m_nameLab = nullptr;
    KQ_Common_ElidedLabel* m_nameEdit = nullptr;
    QLabel* m_numberLab = nullptr;
    KQ_Common_ElidedLabel* m_numberEdit = nullptr;
};
