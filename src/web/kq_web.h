#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QWidget;
class KQ_Web_Manager;
class KQ_Web_WindowFactory;
class KQ_Wed_DownLoad;

// The web module's controller: it opens the operator's pages in the client's own frameless web
// windows and runs the upgrade download, relaying its progress to the settings controller. The
// windows come from the web-engine plug-in, loaded with the first page; the controller itself
// needs only the network module. A named singleton ("KQ_Web"); GUI thread only.
class KQ_Web : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Web(QObject* parent = nullptr);
    ~KQ_Web() override;

    static QSharedPointer<KQ_Web> getInstance();

    KQ_Web_Manager* manager() const;
    KQ_Wed_DownLoad* download() const;
    QList<QWidget*> webWindows() const;
    // The plug-in's window factory, loaded on first use; null when the plug-in cannot be loaded.
    KQ_Web_WindowFactory* windowFactory();

signals:
    void sigdownloadProgress(qint64 received, qint64 total);
    void sigDownSpeed(QString speed);
    void sigDownloadPause();
    void sigDownloadContinue();
    void sigShowDownloadProgress();
    void sigCloseApp();
    void sigDownloadFinished();
    // The transfer failed before the package was complete; what came is kept for the next try.
    void sigDownloadFailed();

public slots:
    QWidget* slotOpenUrl(QString url, QString title, bool scrollBars, QWidget* window);
    QWidget* slotOpenUrl(QString url, QString title, bool scrollBars);
    void slotUpgrade(QString url);
    void slotClearCookie(QString url);
    void slotDestroyed(QObject* object);
    void slotDownloadCancel();

private slots:
    void slotSaveFailed(QString path);
    void slotOpenFailed(QString path);

private:
    KQ_Web_Manager* m_manager;
    QList<QWidget*> m_webWindows;
    KQ_Wed_DownLoad* m_download = nullptr;
    KQ_Web_WindowFactory* m_factory = nullptr;
};
