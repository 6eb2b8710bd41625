#pragma once

#include "kq_common_qsswindow.h"
#include "kq_common_windowdrag.h"

#include <QPointer>
#include <QString>

class QLabel;
class QWebEngineProfile;
class KQ_Common_WTitleBar;
class KQ_Web_WebPage;
class KQ_Web_WWebView;

// A frameless, resizable window showing one operator page under a title row; dragged by its
// body, deleted when closed. When it goes it asks the host (the web controller) to clear the
// cookies of the last address it loaded.
class KQ_Web_WWebWidget : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    KQ_Web_WWebWidget(QWebEngineProfile* profile, QString address, bool scrollBars, int borderWidth, QObject* host,
                      QWidget* parent = nullptr);
    ~KQ_Web_WWebWidget() override;

    Q_INVOKABLE void setTitle(QString title);
    Q_INVOKABLE QString currentUrl() const;
    KQ_Web_WebPage* page() const;

signals:
    void sigWebWidgetClosed(KQ_Web_WWebWidget* widget);

public slots:
    void slotOpenUrl(QString address);
    void slotWindowCloseRequested();
    void slotLoadFinished(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUi(QWebEngineProfile* profile, int borderWidth);

    bool m_scrollBars;
    KQ_Common_WindowDrag m_drag;
    QPointer<QObject> m_host;
    KQ_Common_WTitleBar* m_titleBar;
    QWidget* m_space;
    QLabel* m_titleLabel;
    QLabel* m_divideLine;
    KQ_Web_WWebView* m_webView;
    KQ_Web_WebPage* m_page;
    QString m_currentUrl;
};
