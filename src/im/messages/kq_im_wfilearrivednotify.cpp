#include "kq_im_wfilearrivednotify.h"

#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"
#include "xs_im.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPushButton>

KQ_IM_WFileArrivedNotify::KQ_IM_WFileArrivedNotify(QString peer, QString msgId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
    , m_peer(peer)
    , m_msgId(msgId)
{
    setObjectName(QStringLiteral("KQ_IM_WFileArrivedNotify"));
    setTitleText(peer);
    if (const QSharedPointer<XS_ImFile> offered = file())
        setBodyText(QFileInfo(offered->getFileInfo().filePath).fileName());
    connect(addButton(tr("接收")), &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotAccept);
    connect(addButton(tr("拒绝")), &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotRefuse);
}

KQ_IM_WFileArrivedNotify::~KQ_IM_WFileArrivedNotify() = default;

QSharedPointer<XS_ImFile> KQ_IM_WFileArrivedNotify::file() const
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(m_peer) : XS_ImUnifiedChatSP();
    return chat ? qSharedPointerObjectCast<XS_ImFile>(chat->getMsg(m_msgId)) : QSharedPointer<XS_ImFile>();
}

void KQ_IM_WFileArrivedNotify::slotAccept()
{
    if (const QSharedPointer<XS_ImFile> offered = file()) {
        QString folder = getRecvDir();
        if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
            folder = setting->getFileSavePath();
        // Only the name part of what the peer offers is used.
        offered->accept(QDir(folder).filePath(QFileInfo(offered->getFileInfo().filePath).fileName()));
    }
    handled();
}

void KQ_IM_WFileArrivedNotify::slotRefuse()
{
    if (const QSharedPointer<XS_ImFile> offered = file())
        offered->reject();
    handled();
}

void KQ_IM_WFileArrivedNotify::handled()
{
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        QMetaObject::invokeMethod(im.data(), "slotRemovUnReadMsg", Qt::QueuedConnection, Q_ARG(QString, m_peer));
    close();
}
