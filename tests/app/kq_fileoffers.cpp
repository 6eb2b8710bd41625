/*
 * Looks at one file offer from several sides: the service's stored message, the colleague's
 * console, the chat window's list and the dialogs on the screen. The lookups return null, an empty
 * string or false when what they seek is not there, so a test can poll them while it waits.
 * offerIndex finds an offer's row by message id for both lifeIn and rowDrawn. letWaitRunOut is the
 * one that changes something, moving the service's clock and firing the offer's timer.
 */
#include "kq_fileoffers.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_tipsdialog.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_wimview.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString KqFileOffers::labelText(QWidget* w, const char* name)
{
    const auto* label = w ? w->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

QPushButton* KqFileOffers::button(QWidget* w, const char* name)
{
    return w ? w->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

QString KqFileOffers::messageId(const QString& said)
{
    // The prefix is eight characters long with its space, so "message 42" followed by a line end
    // gives "42".
    return said.startsWith(QStringLiteral("message ")) ? said.mid(8).trimmed() : QString();
}

XS_ImFileSP KqFileOffers::offered(const QString& peer, const QString& id)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(peer) : XS_ImUnifiedChatSP();
    // The cast also gives null when the id belongs to a message that is no file.
    return qSharedPointerDynamicCast<XS_ImFile>(chat ? chat->getMsg(id) : XS_ImMessageSP());
}

bool KqFileOffers::stillOffered(const QString& peer, const QString& id)
{
    const XS_ImFileSP file = offered(peer, id);
    return file && file->isReceived() == 0 && file->getFileInfo().stCommonInfo.msgState == EN_FILE_STATE_WAITING;
}

QString KqFileOffers::asTheyTellIt(const QString& who, const QString& name)
{
    // "<time>  <name>  <how it stands>"
    for (const QString& line : KqUserRoad::peerConsole({QStringLiteral("files"), who}).split(QLatin1Char('\n'))) {
        // Two spaces part the fields: "10:05  plan.txt  taken" gives three parts and the answer
        // "taken". A name with two spaces in a row would give more parts, and its line would be
        // passed over.
        const QStringList parts = line.split(QStringLiteral("  "));
        if (parts.size() == 3 && parts.at(1) == name)
            return parts.at(2);
    }
    return QString();
}

QLineEdit* KqFileOffers::saveDialogNameEdit()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); edit && edit->isVisible())
                return edit;
    return nullptr;
}

QWidget* KqFileOffers::replaceQuestion()
{
    // A part of the question is looked for in all the window's texts joined together, while
    // overwriteQuestion needs one text that equals its question in full.
    for (QWidget* w : KqUserRoad::windows("KQ_Common_TipsDialog"))
        if (w->isVisible() && KqUserRoad::texts(w).join(QLatin1Char(' ')).contains(QStringLiteral("要替换它吗")))
            return w;
    return nullptr;
}

KQ_Common_TipsDialog* KqFileOffers::overwriteQuestion()
{
    for (QWidget* w : KqUserRoad::windows("KQ_Common_TipsDialog"))
        if (w->isVisible() && KqUserRoad::texts(w).contains(QStringLiteral("接收文件存在是否覆盖")))
            return qobject_cast<KQ_Common_TipsDialog*>(w);
    return nullptr;
}

namespace {

// The row of the offer in the chat window's list; invalid when the list holds none.
QModelIndex offerIndex(QWidget* chat, const QString& id, KQ_IM_WImView** list)
{
    *list = chat ? chat->findChild<KQ_IM_WImView*>() : nullptr;
    // A missing list or model ends the loop at once and gives an invalid index. Rows of other
    // kinds fail the cast and are passed over.
    for (int r = 0; *list && (*list)->model() && r < (*list)->model()->rowCount(); ++r) {
        const QModelIndex index = (*list)->model()->index(r, 0);
        const auto item = qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
        if (item && item->msgId() == id)
            return index;
    }
    return {};
}

} // namespace

QSharedPointer<KQ_Model_ImFileOfferLife> KqFileOffers::lifeIn(QWidget* chat, const QString& id)
{
    KQ_IM_WImView* list = nullptr;
    const QModelIndex index = offerIndex(chat, id, &list);
    const auto item = qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    return item ? item->offerLife() : nullptr;
}

bool KqFileOffers::rowDrawn(QWidget* chat, const QString& id)
{
    KQ_IM_WImView* list = nullptr;
    const QModelIndex index = offerIndex(chat, id, &list);
    // A view has an index widget only for rows it was given one for, so a row can be in the model
    // and still not count as drawn.
    return index.isValid() && qobject_cast<KQ_IM_FileReceMsg*>(list->indexWidget(index));
}

void KqFileOffers::letWaitRunOut(const QSharedPointer<KQ_Model_ImFileOfferLife>& life)
{
    // The clock goes first, so whatever the timeout sets off already sees the later time. The
    // signal is then raised by name instead of waiting a real minute; without a life only the
    // clock moves.
    XS_LocalControl::instance()->setClock(QDateTime::currentDateTime().addSecs(60));
    if (life)
        QMetaObject::invokeMethod(life->waitTimer(), "timeout");
}
