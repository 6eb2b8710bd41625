#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's programs of the schemes given ("file", "mailto", "http") while it
// lives: what the client asks QDesktopServices to open is kept in urls, in order, and opened by
// nothing.
class KqOpenedUrls : public QObject
{
    Q_OBJECT
public:
    explicit KqOpenedUrls(const QStringList& schemes);
    ~KqOpenedUrls() override;
    KqOpenedUrls(const KqOpenedUrls&) = delete;
    KqOpenedUrls& operator=(const KqOpenedUrls&) = delete;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);

private:
    const QStringList m_schemes;
};
