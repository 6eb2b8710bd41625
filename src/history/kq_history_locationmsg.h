#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class QLabel;

// A stored location in the history list: "sender  time" and a link that opens the place on a
// web map.
class KQ_History_LocationMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_LocationMsg(const QModelIndex& index, int width, QWidget* parent = nullptr);
    ~KQ_History_LocationMsg() override;

    // The map address of a location text: the map host's query with the part of the text
    // between its first and second "?".
    static QUrl mapAddress(const QString& text);
    QString mapUrl;

public slots:
    void slotOpenUrl(QString link);

private:
    void setupUi();
    void initData();

    XS_ImHistoryData historyData;
    QLabel* m_perInfoLab = nullptr;
    QLabel* m_linkLab = nullptr;
    QWidget* m_wContent = nullptr;
};
