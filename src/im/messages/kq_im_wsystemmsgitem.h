#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class KQ_Common_TextBrowser;
class QLabel;

// A row of the system-message list for a system or an enterprise announcement: the time at the
// top right and the announcement's text under it.
class KQ_Im_WSystemMsgItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_Im_WSystemMsgItem(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_Im_WSystemMsgItem() override;

    KQ_Common_TextBrowser* note() const { return m_textBrowerNote; }

private:
    void initUi();

    QPersistentModelIndex m_index;
    XS_ImSystemInfo m_info;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelTime = nullptr;
    QLabel* m_labelTitle = nullptr;
    KQ_Common_TextBrowser* m_textBrowerNote = nullptr;
};
