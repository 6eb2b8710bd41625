#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The upgrade package, fetched over HTTP into memory and resumable: a stop or a failed transfer
// keeps the bytes held, and the next start asks for the rest with a byte range. A complete
// package is written (to a temporary file, checked, then renamed) and handed to the desktop to
// open; the client ends only when the desktop took it. The download never makes the package
// executable or starts it itself. GUI thread only.
class KQ_Wed_DownLoad : public QObject
{
    Q_OBJECT
public:
    // Hands a stored package to the desktop; true when the desktop took it.
    using Opener = std::function<bool(const QString& path)>;

    KQ_Wed_DownLoad(QNetworkAccessManager* manager, QObject* parent = nullptr);
    ~KQ_Wed_DownLoad() override;

    // The package's address; its file name is the address's last path part, cleaned (no folder
    // parts, no control characters; "upgrade-package" when nothing is left). A new address drops
    // the bytes held for the previous one.
    void setUrl(QString url);
    // The folder the package goes to, made (with its parents) when missing.
    void setSaveDir(QString dir);

    QString fileName() const;
    QString saveDir() const;
    QString filePath() const;
    // Bytes held from earlier transfers: where the next range starts.
    qint64 offset() const;
    bool isRunning() const;

    // The opener of every download (QDesktopServices::openUrl of the file by default); an empty
    // function restores the default.
    static void setOpener(const Opener& opener);

signals:
    // Bytes held (earlier transfers included) and the package's size (-1 while unknown).
    void sigdownloadProgress(qint64 received, qint64 total);
    void sigDownSpeed(QString speed);
    void sigDownFinished();
    // A complete package could not be stored at the path; nothing was opened.
    void sigSaveFailed(QString path);
    // The transfer ended before the package was complete, not stopped by slotpauseLoad; the
    // bytes received are held for the next start.
    void sigDownFailed();
    // The package is stored at the path, but nothing on the desktop could open it.
    void sigOpenFailed(QString path);

public slots:
    void slotstartLoad();
    void slotpauseLoad();
    void slotdownloadProgress(qint64 received, qint64 total);
    void slotDownLoadfinished();
    void slotdownloadReadyRead();

private slots:
    void slotHeadFinished();

private:
    void sendGet(const QUrl& url);
    // Reads the answer's status once per reply: a 206 must continue at the bytes held, a 200
    // starts the package again from its first byte. False for an answer that carries no part of
    // the package.
    bool acceptAnswer();
    void storePackage();

    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_headReply;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QUrl m_replyUrl;
    QString m_fileName;
    QString m_saveDir;
    qint64 m_offset = 0;
    // Where the running reply's bytes start in the package.
    qint64 m_startOffset = 0;
    qint64 m_total = -1;
    QByteArray m_buffer;
    QElapsedTimer m_clock;
    int m_answer = 0;   // 0 not read yet, 1 package bytes, -1 nothing of the package
    int m_redirects = 0;
};
