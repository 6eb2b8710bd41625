/*
 * Builds file, image and vCard messages for tests without a running service, and makes and reads
 * files on disk. A record is copied into a fake message, the fake is set on the item data the rows
 * use, and the caller gets the item plus, when asked, a raw pointer to the fake for checking calls
 * or raising signals. Received files also have their signals wired to the item, which sent files,
 * images and cards do not.
 */
#include "kq_filefixture.h"

#include "kq_model_imfileofferlife.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_immsgvcarditemdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace KqFileFixture {

// The id is "f1" for each record, so a test that needs two distinct messages must change msgId
// itself. With own set, the sender becomes the first account, otherwise the second.
XS_ImFileInfo fileInfo(bool own, const QString& path, int state, quint32 total, quint32 done, const QString& time)
{
    XS_ImFileInfo info;
    info.stCommonInfo.msgId = QStringLiteral("f1");
    info.stCommonInfo.bSend = own ? 1 : 0;
    info.stCommonInfo.senderAccount = own ? QStringLiteral("+375291000001") : QStringLiteral("+375291000002");
    info.stCommonInfo.msgState = state;
    info.time = time;
    info.filePath = path;
    info.totalSize = total;
    info.doneSize = done;
    return info;
}

// Item comes first because it appears in no parameter and must be named by the caller; Fake and
// Info are deduced from the arguments.
template <class Item, class Fake, class Info>
QSharedPointer<KQ_Common_AbstractItemData> item(const Info& info, Fake** fake)
{
    auto message = QSharedPointer<Fake>::create();
    message->info = info;
    // The raw pointer does not own the fake, so it is good only while a shared pointer still holds
    // the message.
    if (fake)
        *fake = message.data();
    auto data = QSharedPointer<Item>::create();
    data->setMessage(message);
    return data;
}

QSharedPointer<KQ_Common_AbstractItemData> sendItem(const XS_ImFileInfo& info, KqFakeFile** fake)
{
    return item<KQ_Model_ImMsgFileSendItemData>(info, fake);
}

QSharedPointer<KQ_Common_AbstractItemData> receiveItem(const XS_ImFileInfo& info, KqFakeFile** fake)
{
    const auto message = QSharedPointer<KqFakeFile>::create();
    message->info = info;
    if (fake)
        *fake = message.data();
    using Item = KQ_Model_ImMsgFileRcvItemData;
    const auto data = QSharedPointer<Item>::create();
    data->setMessage(message);
    KqFakeFile* file = message.data();
    Item* r = data.data();
    // Queued, so a slot runs only once events are processed: after KqFakeFile::timeOut() the
    // record already says timed out while the item has yet to hear of it.
    QObject::connect(file, &XS_ImFile::sigFileProgress, r, &Item::slotFileProgress, Qt::QueuedConnection);
    QObject::connect(file, &XS_ImFile::sigFileReceiveOK, r, &Item::slotFileReceiveOK, Qt::QueuedConnection);
    QObject::connect(file, &XS_ImFile::sigFileReceiveFailed, r, &Item::slotFileReceiveFailed, Qt::QueuedConnection);
    QObject::connect(file, &XS_ImFile::sigFileCanceled, r, &Item::slotFileCanceled, Qt::QueuedConnection);
    QObject::connect(file, &XS_ImFile::sigFileReject, r, &Item::slotFileReject, Qt::QueuedConnection);
    QObject::connect(file, &XS_ImFile::sigFileReceivedTimeOut, r, &Item::slotFileReceiveTimeOut, Qt::QueuedConnection);
    data->setOfferLife(KQ_Model_ImFileOfferLife::of(message));
    return data;
}

QSharedPointer<KQ_Common_AbstractItemData> imageItem(const XS_ImImageInfo& info, KqFakeImage** fake)
{
    return item<KQ_Model_ImMsgImageItemData>(info, fake);
}

QSharedPointer<KQ_Common_AbstractItemData> vcardItem(const XS_ImVcardInfo& info, KqFakeVcard** fake)
{
    return item<KQ_Model_ImMsgVcardItemData>(info, fake);
}

// The length is set without writing content. A folder that can't be made shows up as a failed
// open, hence false.
bool makeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write, or -1 on error, differs from the size and gives false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// An empty result means either an empty file or one that could not be opened.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace KqFileFixture
