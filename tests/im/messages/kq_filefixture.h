#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

#include <QSharedPointer>
#include <QStringList>

// A file message as the IM service would hold it: records what the rows ask of it. A refused offer
// has failed; a reported time-out ends the offer, told as the service tells it, unless expires is
// false (the service's clock says the offer has time left).
class KqFakeFile : public XS_ImFile
{
    Q_OBJECT
public:
    XS_ImFileInfo info;
    QStringList accepted;
    int acceptResult = 0;
    int rejects = 0;
    int cancels = 0;
    int timeOuts = 0;
    int resends = 0;
    int reads = 0;
    int received = 0;
    bool expires = true;
    XS_ImFileInfo getFileInfo() override { return info; }
    int accept(const QString& savePath) override
    {
        accepted.append(savePath);
        // A refused accept takes nothing.
        if (acceptResult == 0)
            received = 1;
        return acceptResult;
    }
    int reject() override
    {
        ++rejects;
        info.stCommonInfo.msgState = EN_FILE_STATE_FAILED;
        return 0;
    }
    int cancel() override { return ++cancels, 0; }
    int timeOut() override
    {
        ++timeOuts;
        if (expires && info.stCommonInfo.msgState == EN_FILE_STATE_WAITING) {
            info.stCommonInfo.msgState = EN_FILE_STATE_TIMED_OUT;
            emit sigFileReceivedTimeOut();
        }
        return 0;
    }
    int isReceived() override { return received; }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_FILE; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override { ++reads; }
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override { ++resends; }
};

class KqFakeImage : public XS_ImImage
{
    Q_OBJECT
public:
    XS_ImImageInfo info;
    QStringList accepted;
    int acceptResult = 0;
    XS_ImImageInfo getImageInfo() override { return info; }
    int accept(const QString& path) override
    {
        accepted.append(path);
        return acceptResult;
    }
    int reject() override { return 0; }
    int cancel() override { return 0; }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_IMAGE; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override {}
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override {}
};

class KqFakeVcard : public XS_ImVcard
{
    Q_OBJECT
public:
    XS_ImVcardInfo info;
    QStringList accepted;
    int acceptResult = 0;
    // What the service reads from a card file (by path; the summary of info otherwise).
    QString summaryOfFile;
    QStringList readPaths;
    XS_ImVcardInfo getVcardInfo() override { return info; }
    int accept(const QString& path) override
    {
        accepted.append(path);
        return acceptResult;
    }
    XS_ImVcardInfo getVcardInfoOf(const QString& path) override
    {
        readPaths.append(path);
        XS_ImVcardInfo out = info;
        out.cardFile = path;
        out.cardSummary = summaryOfFile;
        return out;
    }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_VCARD; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override {}
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override {}
};

namespace KqFileFixture {

// A file record: sent by the user (with its local path) or offered by a peer (with its name).
XS_ImFileInfo fileInfo(bool own, const QString& path, int state, quint32 total = 0, quint32 done = 0,
                       const QString& time = QStringLiteral("2015-03-02T23:30:00Z"));
// Item data of a sent or received file holding a fake file with the record; a received one follows
// the file's signals and has the offer's life, as its chat's list gives them.
QSharedPointer<KQ_Common_AbstractItemData> sendItem(const XS_ImFileInfo& info, KqFakeFile** fake);
QSharedPointer<KQ_Common_AbstractItemData> receiveItem(const XS_ImFileInfo& info, KqFakeFile** fake);
QSharedPointer<KQ_Common_AbstractItemData> imageItem(const XS_ImImageInfo& info, KqFakeImage** fake);
QSharedPointer<KQ_Common_AbstractItemData> vcardItem(const XS_ImVcardInfo& info, KqFakeVcard** fake);

// A file of the given size (sparse) or content.
bool makeFile(const QString& path, qint64 size);
bool writeFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);

} // namespace KqFileFixture
