#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

class QObject;
class QWidget;
class KQ_Web_HeaderSource;

// The web windows live in a plug-in ("calvrenna/kq_webwindows" under the plug-in path) that the
// web controller loads with the first page: the web engine it links costs a bare window's
// start-up three times over and some 90 MB, which no session should pay before it opens a page.
// The plug-in carries its own copies of the few widget bases its windows derive from; it calls
// back into the client only through the interfaces and slots given here.
class KQ_Web_WindowFactory
{
public:
    virtual ~KQ_Web_WindowFactory() = default;

    // Before the first window, and again when a new controller takes over: the pages' request
    // headers come from headers; host receives "slotClearCookie(QString)" with a window's last
    // address when the window is destroyed; language is the client's language code.
    virtual void setUp(KQ_Web_HeaderSource* headers, QObject* host, const QString& language) = 0;
    // A new frameless web window (a "KQ_Web_WWebWidget"), not shown, deleted when closed,
    // centred on the screen with a translucent border of borderWidth, loading address unless it
    // is empty. Its invokable setTitle(QString) and slotOpenUrl(QString) retitle and load it.
    virtual QWidget* createWebWidget(const QString& address, bool scrollBars, int borderWidth) = 0;
    // The language of the user agent's locale part and of the pages.
    virtual void setLanguage(const QString& language) = 0;
    // Deletes the web engine's cookies that a request to url would carry.
    virtual void clearCookies(const QUrl& url) = 0;
};

#define KQ_Web_WindowFactory_iid "org.calvrenna.KQ_Web_WindowFactory/1.0"
Q_DECLARE_INTERFACE(KQ_Web_WindowFactory, KQ_Web_WindowFactory_iid)
