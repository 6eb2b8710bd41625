#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QColor>
#include <QSize>

class KQ_Common_FaceExpressDictionary;
class KQ_Common_TextBrowser;
class QLabel;
class QTextEdit;
class QUrl;

// A stored text message in the history list: "sender  time" above the text, with emoticon
// pictures and clickable links. The stored text is shown as text: markup in it is escaped.
class KQ_History_TextMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_TextMsg(const QModelIndex& index, int width, QWidget* parent = nullptr);
    ~KQ_History_TextMsg() override;

    // The text before its style marker, escaped, with every emoticon code made a picture; the
    // escaped text without pictures when there is no emoticon dictionary.
    static QString buildContentHtml(const QString& text);
    // One line with its http, https, ftp and "www." words made links; every word is followed by
    // one space.
    static QString linkify(const QString& line);
    // Opens a clicked link with the system's handler, for web and ftp addresses only.
    static bool openLink(const QUrl& url);
    // The emoticon dictionary the client shares, or null.
    static KQ_Common_FaceExpressDictionary* dictionary();
    // Colours the browser's text from here on.
    static void setTextColor(QTextEdit* edit, const QColor& color);
    // The sender as the header shows it: "我" for the user's own message.
    static QString senderName(const XS_ImHistoryData& data);
    // Makes a browser hand its clicked links to openLink.
    static void routeLinks(KQ_Common_TextBrowser* browser);

    static constexpr int HeaderHeight = 29;

private:
    void setupUi();
    void initData();
    QSize contentSize(const QString& text);
    void appendContent(const QString& html);

    XS_ImHistoryData historyData;
    QLabel* m_perInfoLab = nullptr;
    KQ_Common_TextBrowser* m_contentEdit = nullptr;
    QString contentHtml;
    int width = 0;
    QColor textColor;
};
