#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QColor>
#include <QSize>

class KQ_Common_TextBrowser;
class QLabel;

// A stored IP SMS in the history list, drawn as a chat bubble: the user's own on the right, the
// peer's on the left under its avatar, with a status icon before the text. Select-all and copy
// take the header and the text.
class KQ_History_SMSMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_SMSMsg(const QModelIndex& index, int width, QWidget* parent = nullptr);
    ~KQ_History_SMSMsg() override;

    void selectAllText(int, int, int, int) override;
    void appendSelectedText(QString& out) override;
    // The avatar of a peer's message by the sender's icon index.
    QString senderAvatarPath() const;

    static constexpr int MinBubbleText = 85;
    static constexpr int BubblePadding = 30;

signals:
    void sigDeselect();

public slots:
    void slotDeselect();
    void slotResizeEvent(int width);
    void slotIpSMSSendOK();
    void slotIpSMSSendFailed();
    void slotDisplayOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setupUi();
    void initData();
    static QString buildContentHtml(const QString& text);
    QSize contentSize(const QString& html, int width);
    void setContentText(const QString& html);
    void fitContentToBubble(QWidget* bubble, int bubbleWidth);
    void setTextColor(const QColor& color);

    XS_ImHistoryData historyData;
    QLabel* m_headPicLab = nullptr;
    QLabel* m_perInfoLab = nullptr;
    QLabel* m_smsStatusLab = nullptr;
    QWidget* m_wContentRight = nullptr;
    QWidget* m_wContentLeft = nullptr;
    KQ_Common_TextBrowser* m_contentEdit = nullptr;
    QString contentHtml;
    int width = 0;
    QColor textColor;
    bool selected = false;
};
