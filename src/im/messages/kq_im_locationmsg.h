#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class QLabel;

// The row of a shared location (item type 9) in a chat's message list: the location's text as a
// link in a bubble beside the sender's avatar, under a line with the sender and the time. The
// link opens the place on the web map. Laid out as a received message whatever its direction; its
// height follows the text measured for the list's width.
class KQ_IM_LocationMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_LocationMsg(const QModelIndex& index, int listWidth, QWidget* parent);
    ~KQ_IM_LocationMsg() override;

    QString url() const { return m_url; }

    // The row's height over the height of its text; the list's delegate gives the row as much.
    static constexpr int RowExtra = 41;
    // The link text's size in a list that wide (the sender's direction sets the room, as for text
    // rows): laid out as the word-wrapping link label lays it out, at least the lowest text box.
    static QSize linkSize(const QString& text, int listWidth, bool own);

public slots:
    // Opens the map page whatever link was activated.
    void slotOpenUrl(QString link);
    void slotResizeEvent(int width);
    void slotDeselect();

private:
    void fill();
    // The label's HTML: the text as the link to the map.
    QString linkHtml() const;

    XS_ImLocationInfo m_locationInfo;
    QLabel* m_headPicLab = nullptr;
    QLabel* m_perInfoLab = nullptr;
    QWidget* m_wContent = nullptr;
    QLabel* m_linkLab = nullptr;
    int m_maxWidth = 0;
    QString m_url;
};
