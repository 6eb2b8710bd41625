#include "kq_wed_download.h"

#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_platform_chosenfile.h"
#include "kq_platform_privatefiles.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

// Hops of a redirect chain the download follows before it gives up.
const int kMaxRedirects = 5;
const qint64 kReadAhead = 4 * 1024 * 1024;

KQ_Wed_DownLoad::Opener& opener()
{
    static KQ_Wed_DownLoad::Opener theOpener;
    return theOpener;
}

bool openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The last part of the address's path as a plain file name of the save folder.
QString packageFileName(const QUrl& url)
{
    QString name = url.fileName();
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(control))
        return QStringLiteral("upgrade-package");
    return name;
}

// "bytes 300-999/1000": the first byte and the whole size (-1 for "*"); false when unreadable.
bool parseContentRange(const QByteArray& value, qint64* first, qint64* size)
{
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)\\s*$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return false;
    *first = match.captured(1).toLongLong();
    *size = match.captured(3) == QLatin1String("*") ? -1 : match.captured(3).toLongLong();
    return true;
}

QString speedText(double bytesPerSecond)
{
    double value = bytesPerSecond;
    QString unit = QStringLiteral("bytes/sec");
    if (bytesPerSecond >= 1048576) {
        value = bytesPerSecond / 1048576;
        unit = QStringLiteral("MB/s");
    } else if (bytesPerSecond >= 1024) {
        value = bytesPerSecond / 1024;
        unit = QStringLiteral("kB/s");
    }
    return QStringLiteral("%1 %2").arg(value, 3, 'f', 1).arg(unit);
}

} // namespace

KQ_Wed_DownLoad::KQ_Wed_DownLoad(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_saveDir(getAppDataDirPath())
{
}

KQ_Wed_DownLoad::~KQ_Wed_DownLoad()
{
    for (QNetworkReply* reply : {m_headReply.data(), m_reply.data()}) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

void KQ_Wed_DownLoad::setOpener(const Opener& open)
{
    opener() = open;
}

void KQ_Wed_DownLoad::setUrl(QString url)
{
    const QUrl next(url);
    if (next != m_url) {
        // Bytes of another package must not be continued with this one's.
        m_buffer.clear();
        m_offset = 0;
        m_total = -1;
    }
    m_url = next;
    m_fileName = packageFileName(next);
}

void KQ_Wed_DownLoad::setSaveDir(QString dir)
{
    KQ_Platform_PrivateFiles::makeDir(dir);
    m_saveDir = dir;
}

QString KQ_Wed_DownLoad::fileName() const
{
    return m_fileName;
}

QString KQ_Wed_DownLoad::saveDir() const
{
    return m_saveDir;
}

QString KQ_Wed_DownLoad::filePath() const
{
    return m_saveDir + QLatin1Char('/') + m_fileName;
}

qint64 KQ_Wed_DownLoad::offset() const
{
    return m_offset;
}

bool KQ_Wed_DownLoad::isRunning() const
{
    return m_headReply || m_reply;
}

void KQ_Wed_DownLoad::slotstartLoad()
{
    // A second transfer would feed the same buffer.
    if (isRunning()) {
        qDebug() << "download already running:" << m_url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        return;
    }
    m_redirects = 0;
    // The HEAD goes first, as before; the transfer starts when it has been answered.
    m_headReply = m_manager->head(QNetworkRequest(m_url));
    connect(m_headReply.data(), &QNetworkReply::finished, this, &KQ_Wed_DownLoad::slotHeadFinished);
}

void KQ_Wed_DownLoad::slotHeadFinished()
{
    QNetworkReply* head = m_headReply.data();
    m_headReply = nullptr;
    if (!head)
        return;
    head->deleteLater();
    if (head->error() == QNetworkReply::OperationCanceledError)
        return;
    sendGet(m_url);
}

void KQ_Wed_DownLoad::sendGet(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("Range"), QByteArrayLiteral("bytes=") + QByteArray::number(m_offset) + '-');
    m_startOffset = m_offset;
    m_answer = 0;
    m_replyUrl = url;
    m_reply = m_manager->get(request);
    // The network thread reads ahead only this far: the package is held once, in the buffer, not
    // a second time in chunks on their way to it.
    m_reply->setReadBufferSize(kReadAhead);
    connect(m_reply.data(), &QNetworkReply::downloadProgress, this, &KQ_Wed_DownLoad::slotdownloadProgress);
    connect(m_reply.data(), &QNetworkReply::finished, this, &KQ_Wed_DownLoad::slotDownLoadfinished);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &KQ_Wed_DownLoad::slotdownloadReadyRead);
    m_clock.start();
}

bool KQ_Wed_DownLoad::acceptAnswer()
{
    if (m_answer != 0 || !m_reply)
        return m_answer > 0;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 206) {
        qint64 first = -1;
        qint64 size = -1;
        if (parseContentRange(m_reply->rawHeader(QByteArrayLiteral("Content-Range")), &first, &size)
            && first == m_startOffset) {
            m_total = size;
            m_answer = 1;
        } else {
            // Another part than the one asked for cannot be joined to the bytes held: start over.
            qDebug() << "download: unexpected range" << m_reply->rawHeader(QByteArrayLiteral("Content-Range"));
            m_buffer.clear();
            m_offset = 0;
            m_answer = -1;
        }
    } else if (status == 200) {
        // The server sends the whole package whatever was asked: it replaces the bytes held.
        m_buffer.clear();
        m_startOffset = 0;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? length.toLongLong() : -1;
        m_answer = 1;
    } else {
        m_answer = -1;
    }
    // The whole package is held in memory: one allocation instead of a growing copy.
    if (m_answer > 0 && m_total > m_buffer.capacity())
        m_buffer.reserve(m_total);
    return m_answer > 0;
}

void KQ_Wed_DownLoad::slotdownloadReadyRead()
{
    if (!m_reply)
        return;
    if (acceptAnswer())
        m_buffer.append(m_reply->readAll());
    else
        m_reply->readAll();
}

void KQ_Wed_DownLoad::slotdownloadProgress(qint64 received, qint64 total)
{
    if (!m_reply || !acceptAnswer())
        return;
    if (m_total < 0 && total >= 0)
        m_total = m_startOffset + total;
    emit sigdownloadProgress(m_startOffset + received, m_total);
    // Only this transfer's bytes count for the speed.
    const double seconds = double(qMax<qint64>(1, m_clock.elapsed())) / 1000.0;
    emit sigDownSpeed(speedText(double(received) / seconds));
}

void KQ_Wed_DownLoad::slotpauseLoad()
{
    if (m_headReply)
        m_headReply->abort();
    if (m_reply)
        m_reply->abort();
}

void KQ_Wed_DownLoad::slotDownLoadfinished()
{
    QNetworkReply* reply = m_reply.data();
    if (!reply || reply != sender())
        return;
    // Bytes the network thread had read ahead are still in the reply when it ends (the server closed
    // or the transfer completed between two readyRead): they belong to the package.
    if (reply->error() != QNetworkReply::OperationCanceledError && reply->isOpen())
        slotdownloadReadyRead();
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError && m_answer <= 0) {
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (target.isValid()) {
            if (++m_redirects <= kMaxRedirects) {
                sendGet(m_replyUrl.resolved(target.toUrl()));
                return;
            }
            qDebug() << "download: too many redirects";
        }
    }
    if (reply->error() != QNetworkReply::NoError || m_answer <= 0) {
        qDebug() << "download stopped:" << reply->error() << "bytes held" << m_buffer.size();
        m_offset = m_buffer.size();
        // Stopped on purpose, it says nothing; otherwise the user is told and may try again.
        if (reply->error() != QNetworkReply::OperationCanceledError)
            emit sigDownFailed();
        return;
    }
    if (m_total >= 0 && m_buffer.size() != m_total) {
        qDebug() << "download incomplete:" << m_buffer.size() << "of" << m_total;
        m_offset = m_buffer.size();
        emit sigDownFailed();
        return;
    }
    storePackage();
}

void KQ_Wed_DownLoad::storePackage()
{
    const QString path = filePath();
    // The folder is the user's choice (the receive folder): written whole or not at all, and
    // never through another user's link there; an older file of the same name is never taken
    // for the new package.
    const bool stored = KQ_Platform_ChosenFile::writeWhole(path, m_buffer);
    m_offset = 0;
    m_buffer.clear();
    if (!stored) {
        qDebug() << "upgrade package not stored:" << path;
        emit sigSaveFailed(path);
        return;
    }
    emit sigDownFinished();
    const Opener& open = opener();
    const bool opened = open ? open(path) : openWithDesktop(path);
    qDebug() << "upgrade package handed to the desktop:" << path << opened;
    // Nothing took it: the client stays, and the user learns where the package is.
    if (!opened) {
        emit sigOpenFailed(path);
        return;
    }
    if (const QSharedPointer<QObject> web = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Web")))
        QMetaObject::invokeMethod(web.data(), "sigCloseApp", Qt::DirectConnection);
}
