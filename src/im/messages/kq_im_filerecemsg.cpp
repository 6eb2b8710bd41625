/*
 * Shows one offered file and carries the user's answer to its item. The constructor copies the
 * item's file info, builds the widgets, connects the item's signals and draws the state it found.
 * A click goes through slotControlFile to control, which asks for a path where needed and calls
 * acceptFile or rejectFile; results come back as queued signals to slots that redraw the row.
 * These steps share m_finished (answered or ended), m_savePath (the local target) and m_fileInfo
 * (the row's own copy, renamed on accept). Without an item no widgets exist, so slots test m_item
 * or the label first.
 */
#include "kq_im_filerecemsg.h"

#include "kq_common_opener.h"

#include "imparam.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_common_qsswidget.h"
#include "kq_im_controlstate.h"
#include "kq_im_elidedlabel.h"
#include "kq_im_filerowtext.h"
#include "kq_im_receivedfile.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_uisetting.h"
#include "kq_platform_filename.h"
#include "zelq.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

constexpr const char* LogTag = "trelvane";

} // namespace

KQ_IM_FileReceMsg::KQ_IM_FileReceMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_FileReceMsg"));
    m_item = qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!m_item)
        return;
    m_fileInfo = m_item->fileInfo();

    // A fixed group, or a parent that is no chat window, takes the one-to-one layout.
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(parent);
    const int chatKind = state && state->chatKind == EN_CHAT_KIND_MULTI ? EN_CHAT_KIND_MULTI : EN_CHAT_KIND_SINGLE;
    // The order matters: fillRow writes into the labels initUi makes, and the state drawn further
    // down replaces the status text fillRow sets.
    initUi(chatKind);
    fillRow(chatKind);
    applyQssFile(QStringLiteral(":/qss/kq_im_filerecemsg.qss"), this);

    // Queued, so a signal the item emits while control is still inside acceptFile or rejectFile is
    // handled after control has finished drawing. A result can thus not be overwritten by
    // showArriving. Calls still pending when the row is deleted are dropped by Qt.
    KQ_Model_ImMsgFileRcvItemData* item = m_item.data();
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileReceiveOK, this, &KQ_IM_FileReceMsg::slotReceiveSuccessfully,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileReceiveFailed, this, &KQ_IM_FileReceMsg::slotReceiveFail,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileProgress, this, &KQ_IM_FileReceMsg::slotFileProgress,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileCanceled, this, &KQ_IM_FileReceMsg::slotFileCanceled,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileRejected, this, &KQ_IM_FileReceMsg::slotRejected,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileReject, this, &KQ_IM_FileReceMsg::slotRejected,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileRcvItemData::sigFileReceivedTimeOut, this,
            &KQ_IM_FileReceMsg::slotFileReceiveTimeOut, Qt::QueuedConnection);

    // A row may be built long after its offer ended, so the state is drawn here by calling the
    // same methods the signals lead to.
    switch (m_fileInfo.stCommonInfo.msgState) {
    case EN_FILE_STATE_RECEIVED:
        // Set before the call, which takes m_savePath as the path chosen for the file.
        m_savePath = QDir::toNativeSeparators(m_fileInfo.filePath);
        receiveSuccessfully(false);
        break;
    case EN_FILE_STATE_RECEIVE_FAILED:
        slotReceiveFail();
        break;
    case EN_FILE_STATE_CANCELED:
    case EN_FILE_STATE_FAILED:
        slotRejected();
        break;
    case EN_FILE_STATE_TIMED_OUT:
        slotFileReceiveTimeOut();
        break;
    default:
        // Waiting for the user, or arriving: the chat runs the wait (the row may be drawn long
        // after the offer was listed, or never).
        if (m_fileInfo.stCommonInfo.msgState == EN_FILE_STATE_WAITING && m_item->isAccepted()) {
            // True although the file is still on its way: the flag says that the user's answer is
            // given, not that the transfer is over.
            m_finished = true;
            m_savePath = QDir::toNativeSeparators(m_fileInfo.filePath);
            showArriving();
            // The bar is worked out from the sizes, the text from the percentage. With 5000 of
            // 20000 bytes there, startPercent gives 5000 / 200 = 25 and the bar also stands at 25.
            slotFileProgress(m_fileInfo.doneSize, ZELQ_INT(startPercent(m_fileInfo.totalSize, m_fileInfo.doneSize)));
        }
        break;
    }
    m_item->setRead();
}

KQ_IM_FileReceMsg::~KQ_IM_FileReceMsg() = default;

// An unanswered offer has m_finished false and is kept. Accepting sets the flag while the item's
// state stays at waiting, so the last test catches a running transfer. A row that was received or
// has ended passes neither test and is kept only while selected.
bool KQ_IM_FileReceMsg::keepsState() const
{
    if (!m_finished || m_selectedAll)
        return true;
    // Taken and still arriving: its progress is shown here alone.
    return m_item && m_item->isAccepted() && m_item->fileInfo().stCommonInfo.msgState == EN_FILE_STATE_WAITING;
}

QTimer* KQ_IM_FileReceMsg::recvTimer() const
{
    const QSharedPointer<KQ_Model_ImFileOfferLife> life = m_item ? m_item->offerLife() : nullptr;
    return life ? life->waitTimer() : nullptr;
}

// Dividing the total first avoids a product that could overflow: 10000 of 20050 gives 10000 / 200
// = 50. The rounded divisor is at least 100 here, so a complete file still gives 100 (10199 /
// 101). With a small total the rounding would be too coarse (199 / 1 = 199), so there done is
// multiplied first, in 64 bits: 3 of 8 gives 300 / 8 = 37.
quint32 KQ_IM_FileReceMsg::startPercent(quint32 total, quint32 done)
{
    if (total == 0)
        return 0;
    if (total > 10000)
        return done / (total / 100);
    return quint32(quint64(done) * 100 / total);
}

// Stores the Action in the button's "value" property, from which slotControlFile reads it back;
// this way one slot serves the five buttons. m_buttonBox must exist before the first call, as it
// becomes the parent.
QPushButton* KQ_IM_FileReceMsg::button(const char* name, int value)
{
    auto* b = new QPushButton(m_buttonBox);
    b->setObjectName(QLatin1String(name));
    b->setProperty("value", value);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, &KQ_IM_FileReceMsg::slotControlFile);
    return b;
}

// Builds one of two arrangements from the same widgets. In a multi-party chat the sender and the
// time have a line of their own and the buttons stand at the end of the content; otherwise the
// time follows the file name and the buttons end the status line. m_peerNameLabel stays null in
// the second case, so code that serves both must test it.
void KQ_IM_FileReceMsg::initUi(int chatKind)
{
    setAutoFillBackground(true);
    m_centerWidget = new KQ_Common_QssWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    QFont big = font();
    big.setPixelSize(14);

    const bool multi = chatKind == EN_CHAT_KIND_MULTI;
    if (multi)
        m_peerNameLabel = KQ_IM_FileRowText::textLabel(m_centerWidget, "m_peerNameLabel");
    m_timeLabel = KQ_IM_FileRowText::timeLabel(m_centerWidget);
    m_imagePic = new QLabel(m_centerWidget);
    m_imagePic->setObjectName(QStringLiteral("m_imagePic"));
    m_imagePic->setScaledContents(true);
    m_fileLabel = KQ_IM_FileRowText::nameLabel(m_centerWidget, "m_fileLabel", true);
    m_infoLabel = KQ_IM_FileRowText::textLabel(m_centerWidget, "m_infoLabel");
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_buttonBox = new QWidget(m_centerWidget);
    m_buttonBox->setObjectName(QStringLiteral("m_buttonBox"));
    m_receFile = button("m_receFile", Accept);
    m_saveAsFile = button("m_saveAsFile", SaveAs);
    m_rejectRece = button("m_rejectRece", Reject);
    m_openFile = button("m_openFile", OpenFile);
    m_openfolder = button("m_openfolder", OpenFolder);
    m_fileRate = new QLabel(m_centerWidget);
    m_fileRate->setObjectName(QStringLiteral("m_fileRate"));
    m_fileRate->setFont(big);
    m_ProgressBar = KQ_IM_FileRowText::transferBar(m_centerWidget, "m_ProgressBar");
    // The row starts with the look of an open offer: accept, save as and reject in sight. Hidden
    // widgets take no room in a layout, so the two open buttons can later appear where those three
    // were.
    m_openFile->hide();
    m_openfolder->hide();
    m_fileRate->hide();
    m_ProgressBar->hide();

    auto* buttons = new QHBoxLayout(m_buttonBox);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_receFile);
    buttons->addSpacing(1);
    buttons->addWidget(m_saveAsFile);
    buttons->addWidget(m_openFile);
    buttons->addSpacing(1);
    buttons->addWidget(m_rejectRece);
    buttons->addWidget(m_openfolder);

    auto* rate = new QVBoxLayout;
    rate->setContentsMargins(0, 0, 0, 7);
    rate->setSpacing(0);
    rate->addWidget(m_fileRate, 0, Qt::AlignRight);
    rate->addWidget(m_ProgressBar);

    auto* firstLine = new QHBoxLayout;
    firstLine->setContentsMargins(0, 0, 0, 0);
    firstLine->setSpacing(0);
    firstLine->addWidget(m_fileLabel, 1);
    firstLine->addSpacing(5);
    auto* secondLine = new QHBoxLayout;
    secondLine->setContentsMargins(0, 0, 0, 0);
    secondLine->setSpacing(0);
    secondLine->addWidget(m_infoLabel);

    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    text->addLayout(firstLine);
    text->addLayout(secondLine);

    auto* icon = new QVBoxLayout;
    icon->setContentsMargins(0, 3, 0, 12);
    icon->addWidget(m_imagePic);

    auto* content = new QHBoxLayout;
    content->setContentsMargins(0, 0, 8, 0);
    content->setSpacing(0);
    content->addLayout(icon);
    content->addSpacing(10);
    content->addLayout(text, 1);

    auto* bubble = new QVBoxLayout(m_centerWidget);
    bubble->setContentsMargins(10, 0, 12, 0);
    bubble->setSpacing(0);
    if (multi) {
        text->setContentsMargins(0, 0, 0, 12);
        auto* nameLine = new QHBoxLayout;
        nameLine->setContentsMargins(0, 7, 0, 5);
        nameLine->setSpacing(0);
        nameLine->addWidget(m_peerNameLabel);
        nameLine->addStretch();
        nameLine->addWidget(m_timeLabel);
        bubble->addLayout(nameLine);
        content->addStretch();
        content->addLayout(rate);
        content->addSpacing(8);
        content->addWidget(m_buttonBox, 0, Qt::AlignLeft | Qt::AlignBottom);
        // placeButtons moves the button box between these two layouts, so they must be the ones
        // that hold the time label and the button box.
        m_timePlace = nameLine;
        m_buttonsPlace = content;
    } else {
        // 8 px to the time's right, as the content keeps: a date and time fit in the narrowest window.
        text->setContentsMargins(10, 0, 8, 0);
        // The name line clear of the bubble's rounded top edge.
        bubble->setContentsMargins(10, 6, 12, 0);
        firstLine->addWidget(m_timeLabel);
        secondLine->addStretch();
        secondLine->addLayout(rate);
        secondLine->addSpacing(8);
        secondLine->addWidget(m_buttonBox);
        // The same pair for the one-to-one layout: the time sits in the first line, the buttons in
        // the second.
        m_timePlace = firstLine;
        m_buttonsPlace = secondLine;
    }
    bubble->addLayout(content);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(0);
    row->addWidget(m_centerWidget);
}

void KQ_IM_FileReceMsg::fillRow(int chatKind)
{
    if (chatKind == EN_CHAT_KIND_MULTI)
        fillSenderName();
    m_isSend = m_fileInfo.stCommonInfo.bSend != 0;
    // Time, name and status are filled for a received file only. States other than waiting and
    // timed out get their status text from the constructor's switch afterwards.
    if (m_fileInfo.stCommonInfo.bSend == 0) {
        KQ_Common_MessageTime::show(m_timeLabel, m_fileInfo.time, QString(), KQ_Common_MessageTime::Unreadable::Nothing);
        relabel();
        m_infoLabel->setText(m_fileInfo.stCommonInfo.msgState == EN_FILE_STATE_TIMED_OUT ? tr("文件接收超时")
                                                                                           : tr("等待您接收"));
    }
    m_receFile->setToolTip(tr("接收"));
    m_saveAsFile->setToolTip(tr("另存为"));
    m_rejectRece->setToolTip(tr("拒绝"));
    m_openFile->setToolTip(tr("打开文件"));
    m_openfolder->setToolTip(tr("打开文件夹"));
    m_imagePic->setPixmap(QPixmap(KQ_IM_FileRowText::iconPath(m_fileInfo.filePath)));
}

// Picks the name to show: the remark name from the presence data if there is one, else the contact
// service's name. Later changes arrive through the two slots below, which keep the same
// precedence.
void KQ_IM_FileReceMsg::fillSenderName()
{
    const QString sender = m_fileInfo.stCommonInfo.senderAccount;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    const XS_PresContactPresenceSP person = presence ? presence->getPresence(sender) : XS_PresContactPresenceSP();
    if (!person)
        return;
    // Connected before the data is read, so that a change between the two steps is not lost.
    connect(person.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_FileReceMsg::slotPresInfoChanged,
            Qt::QueuedConnection);
    const XS_PresData data = person->getData();
    if (!data.remarkName.isEmpty()) {
        m_presenceName = contactServiceFormat(data.uri, data.remarkName);
        m_peerNameLabel->setText(m_presenceName);
        return;
    }
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData record;
        contacts->getContactInfo(sender, record);
        // The label shows at once what the record holds now; a later answer of the service goes to
        // slotContactInfoGetRst.
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this,
                &KQ_IM_FileReceMsg::slotContactInfoGetRst, Qt::QueuedConnection);
        m_contactName = contactServiceFormat(record.number, record.name);
    }
    m_peerNameLabel->setText(m_contactName);
}

// An empty remark name leaves the label as it is, but it also empties m_presenceName, which lets a
// later contact answer set the label again.
void KQ_IM_FileReceMsg::slotPresInfoChanged(XS_PresData stPresData)
{
    m_presenceName = contactServiceFormat(stPresData.uri, stPresData.remarkName);
    if (!m_presenceName.isEmpty() && m_peerNameLabel)
        m_peerNameLabel->setText(m_presenceName);
}

// The service's signal is not tied to this row's sender, so answers for other numbers are dropped
// here. A presence name already found takes precedence over the contact's.
void KQ_IM_FileReceMsg::slotContactInfoGetRst(QString strNumber, XS_ContactData stContactData)
{
    if (!m_presenceName.isEmpty() || strNumber != m_fileInfo.stCommonInfo.senderAccount)
        return;
    m_contactName = contactServiceFormat(strNumber, stContactData.name);
    if (!m_contactName.isEmpty() && m_peerNameLabel)
        m_peerNameLabel->setText(m_contactName);
}

// To be called again whenever m_fileInfo.filePath or m_savePath changes, since both the label and
// its tool tip are derived from them.
void KQ_IM_FileReceMsg::relabel()
{
    // The row names the file; where it was saved, the whole path, is the tool tip's.
    const QString path = QDir::fromNativeSeparators(m_fileInfo.filePath);
    const QString name = QFileInfo(path).fileName();
    // A path that ends in a slash has no file name part: "docs/" gives an empty name, and the
    // whole text is shown instead.
    m_fileLabel->setFullText(KQ_Platform_FileName::shown(name.isEmpty() ? m_fileInfo.filePath : name));
    // Tool tips read markup: the name is shown as the plain text it is.
    m_fileLabel->setToolTip(Qt::convertFromPlainText(KQ_Platform_FileName::shown(m_savePath.isEmpty() ? m_fileInfo.filePath : m_savePath)));
}

void KQ_IM_FileReceMsg::slotResizeEvent(int maxWidth)
{
    m_width = maxWidth;
    if (m_fileLabel)
        relabel();
}

// Does nothing when the box is not in the layout it would leave, so repeated calls are harmless
// and callers need not know where the buttons are. The time label is then left as it is too.
void KQ_IM_FileReceMsg::placeButtons(bool inTimesPlace)
{
    QBoxLayout* from = inTimesPlace ? m_buttonsPlace : m_timePlace;
    QBoxLayout* to = inTimesPlace ? m_timePlace : m_buttonsPlace;
    if (from->indexOf(m_buttonBox) < 0)
        return;
    // Takes the box out of the layout only; it stays a child of m_centerWidget, and its buttons
    // keep their visibility.
    from->removeWidget(m_buttonBox);
    // The box goes right behind the time label, which is hidden below and then takes no room. On
    // the way back it is appended with the alignment initUi gave it; m_peerNameLabel, set only in
    // a multi-party chat, tells which of the two that is.
    if (inTimesPlace)
        to->insertWidget(to->indexOf(m_timeLabel) + 1, m_buttonBox, 0, Qt::AlignRight | Qt::AlignTop);
    else if (to == m_buttonsPlace && m_peerNameLabel)
        to->addWidget(m_buttonBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    else
        to->addWidget(m_buttonBox);
    m_timeLabel->setVisible(!inTimesPlace);
}

// Moves the buttons back first, because a second try starts with them in the time's place; this
// also brings the time back into sight.
void KQ_IM_FileReceMsg::showArriving()
{
    placeButtons(false);
    m_receFile->hide();
    m_saveAsFile->hide();
    m_rejectRece->hide();
    m_infoLabel->setText(tr("正在接收"));
    m_ProgressBar->show();
    m_fileRate->show();
}

// sender() is set only while a signal is being delivered, so a plain call of this slot does
// nothing. Code that wants an action without a click calls control.
void KQ_IM_FileReceMsg::slotControlFile()
{
    if (const QObject* b = sender())
        control(b->property("value").toInt());
}

// Asked at each click, since the file may have been moved or deleted after it arrived.
bool KQ_IM_FileReceMsg::checkFileExists() const
{
    return KQ_IM_ReceivedFile::stillThere(m_savePath, tr("文件不存在"));
}

// Accept and SaveAs follow one order: get a path, check that row and offer still stand, store the
// answer in m_finished, m_savePath and the shown name, then call acceptFile and draw what it
// returned. The members are set first because acceptFile is given m_savePath and a failure text is
// built from it.
void KQ_IM_FileReceMsg::control(int action)
{
    if (!m_item)
        return;
    switch (action) {
    case Accept: {
        const QString folder = KQ_IM_ReceivedFile::folderForFiles();
        // Turns null if the row is deleted while the question is open. It is tested first
        // afterwards, because m_finished and m_item are members of the row. The local life pointer
        // keeps that object alive for the question even when the row's own reference is gone.
        const QPointer<KQ_IM_FileReceMsg> self(this);
        const QSharedPointer<KQ_Model_ImFileOfferLife> life = m_item->offerLife();
        const QString name = KQ_IM_ReceivedFile::acceptName(folder, m_fileInfo.filePath, this, life);
        // The question runs its own event loop: the row may have gone (its chat closed), or the
        // offer ended (its time ran out, the client ends: the question closes with it), meanwhile.
        // A question closed without an answer takes nothing: the offer goes on as before.
        if (!self || m_finished || name.isEmpty() || !m_item->offerStands())
            return;
        // QDir::filePath returns an absolute name unchanged and keeps any "..", so the result need
        // not lie in the folder; that is why it is checked before use. An empty folder would stand
        // for the current directory and is turned down as well.
        const QString path = QDir(folder).filePath(name);
        if (folder.isEmpty() || !KQ_IM_ReceivedFile::isInside(path, folder)) {
            showOfferedAgain(KQ_IM_ReceivedFile::failureText(folder.isEmpty() ? QString() : path, m_fileInfo.totalSize));
            return;
        }
        m_finished = true;
        // The row names the file as it will be saved.
        m_fileInfo.filePath = name;
        m_savePath = QDir::toNativeSeparators(path);
        relabel();
        // Refused at once (the offer could not be marked taken: a full disk): nothing will come.
        if (m_item->acceptFile(m_savePath) != 0) {
            // Whether the row offers the file again or ends is decided there, from the item's
            // state after the refusal.
            slotReceiveFail();
            break;
        }
        showArriving();
        break;
    }
    case SaveAs: {
        // The offer's wait runs anew from the dialog's opening.
        const QSharedPointer<KQ_Model_ImFileOfferLife> life = m_item->offerLife();
        if (life)
            life->waitAnew();
        const QPointer<KQ_IM_FileReceMsg> self(this);
        const QString chosen = KQ_IM_ReceivedFile::askSaveAs(m_fileInfo.filePath, this, life);
        // A dialog closed without a choice, or an offer that ended meanwhile, takes nothing.
        if (!self || m_finished || chosen.isEmpty() || !m_item->offerStands())
            return;
        // Unlike in Accept, the path may lie in any folder, as the user picked it in the dialog.
        m_savePath = QDir::toNativeSeparators(chosen);
        m_finished = true;
        // The row names the file as it will be saved.
        m_fileInfo.filePath = QFileInfo(chosen).fileName();
        relabel();
        if (m_item->acceptFile(m_savePath) != 0) {
            slotReceiveFail();
            break;
        }
        showArriving();
        break;
    }
    case Reject:
        // The row is closed before the item is told, so its buttons are already gone when
        // rejectFile runs. A reject signal that follows leads to the same slot and draws the same
        // again.
        slotRejected();
        m_item->rejectFile();
        break;
    case OpenFile: {
        if (!checkFileExists())
            return;
        const QByteArray path = m_savePath.toUtf8();
        ZELQ_LogInfoStr(LogTag, "%s open filePath : %s", "KQ_IM_FileReceMsg::slotControlFile", path.constData());
        KQ_Common_Opener::openFile(m_savePath);
        break;
    }
    case OpenFolder: {
        const QByteArray path = m_savePath.toUtf8();
        ZELQ_LogInfoStr(LogTag, "%s open fileDirPath : %s", "KQ_IM_FileReceMsg::slotControlFile", path.constData());
        if (checkFileExists())
            KQ_IM_ReceivedFile::showInFolder(QDir::fromNativeSeparators(m_savePath));
        break;
    }
    default:
        break;
    }
}

// Reports are ignored until the offer is accepted, when the bar is in sight. One that comes after
// the end changes hidden widgets only.
void KQ_IM_FileReceMsg::slotFileProgress(ZELQ_ULONG dwFileCurSize, ZELQ_INT iRate)
{
    if (!m_item)
        return;
    if (!m_item->isAccepted())
        return;
    const quint32 total = m_fileInfo.totalSize;
    // Worked out in floating point, so large sizes do not overflow, and then cut to a whole
    // number: 1 of 3 gives 33. An unknown total of 0 keeps the bar at 0.
    m_ProgressBar->setValue(total == 0 ? 0 : int(double(dwFileCurSize) / double(total) * 100.0));
    m_fileRate->setText(QStringLiteral("%1%").arg(iRate));
}

void KQ_IM_FileReceMsg::slotReceiveSuccessfully()
{
    receiveSuccessfully(true);
}

// Draws the received state, both for a file that has just arrived (arrived true) and for a row
// rebuilt later (false). The flag keeps a rebuilt row from converting a card file a second time.
void KQ_IM_FileReceMsg::receiveSuccessfully(bool arrived)
{
    if (!m_item)
        return;
    m_finished = true;
    // Kept because m_savePath is replaced below, while the test for the card file still needs the
    // path first chosen.
    const QString chosen = m_savePath;
    // What the service wrote is what the row offers to open.
    m_fileInfo = m_item->fileInfo();
    m_savePath = KQ_IM_ReceivedFile::receivedPath(chosen, m_fileInfo.filePath);
    const QByteArray logged = m_savePath.toUtf8();
    ZELQ_LogInfoStr(LogTag, "%s file real save Path : %s", "KQ_IM_FileReceMsg::slotReceiveSuccessfully", logged.constData());
    // A card file is converted once, when it arrives, and only where this client saved it.
    const QString path = QDir::fromNativeSeparators(m_savePath);
    // Both paths are compared with forward slashes, as m_savePath holds native separators. The
    // file qualifies if it lies exactly where it was to be saved or inside the folder for received
    // files.
    if (arrived && QFileInfo(path).suffix() == QLatin1String("vcf")
        && (QDir::fromNativeSeparators(chosen) == path || KQ_IM_ReceivedFile::isInside(path, KQ_IM_ReceivedFile::folderForFiles())))
        convertUtf8ToLocal(path);
    placeButtons(false);
    m_infoLabel->setText(tr("接收成功"));
    m_receFile->hide();
    m_saveAsFile->hide();
    m_rejectRece->hide();
    m_openFile->show();
    m_openfolder->show();
    m_ProgressBar->hide();
    m_fileRate->hide();
    // From here on fileName() returns the full local path, while relabel still shows just its last
    // part.
    m_fileInfo.filePath = m_savePath;
    relabel();
}

// The common end of failed, rejected and timed-out offers: name, time and status stay, the rest is
// hidden. Setting m_finished also stops an accept or save-as question that is still open, as
// control tests the flag once the question returns.
void KQ_IM_FileReceMsg::showEnded(const QString& status)
{
    m_finished = true;
    placeButtons(false);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(m_receFile), static_cast<QWidget*>(m_saveAsFile),
                       static_cast<QWidget*>(m_rejectRece), static_cast<QWidget*>(m_openFile),
                       static_cast<QWidget*>(m_openfolder), static_cast<QWidget*>(m_ProgressBar),
                       static_cast<QWidget*>(m_fileRate)})
        w->hide();
    m_infoLabel->setText(status);
}

// Undoes an accept: clearing m_finished lets control take a new answer and makes keepsState hold
// on to the row with its reason.
void KQ_IM_FileReceMsg::showOfferedAgain(const QString& status)
{
    m_finished = false;
    // The row names the file as offered again: the name it was to be saved under may be free
    // by the next 接收 (which chooses it anew).
    m_fileInfo = m_item->fileInfo();
    relabel();
    for (QWidget* w : {static_cast<QWidget*>(m_openFile), static_cast<QWidget*>(m_openfolder), static_cast<QWidget*>(m_ProgressBar),
                       static_cast<QWidget*>(m_fileRate)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_receFile), static_cast<QWidget*>(m_saveAsFile), static_cast<QWidget*>(m_rejectRece)})
        w->show();
    // The reason takes the whole status line, also in the narrowest window; the buttons go where
    // the time was.
    placeButtons(true);
    m_infoLabel->setText(status);
}

// The state is read from the item, not from m_fileInfo, which may date from before the failure. An
// offer that is still waiting and not accepted can be taken again; anything else, such as a row
// built for a transfer that failed earlier, is closed.
void KQ_IM_FileReceMsg::slotReceiveFail()
{
    if (!m_item)
        return;
    // Where the file could not be written, the row says why when it can be seen.
    const QString status = KQ_IM_ReceivedFile::failureText(m_savePath, m_fileInfo.totalSize);
    if (m_item->fileInfo().stCommonInfo.msgState == EN_FILE_STATE_WAITING && !m_item->isAccepted())
        showOfferedAgain(status);
    else
        showEnded(status);
}

// Shows the same words fillRow sets for an offer found timed out, so the row reads alike whether
// it saw the time-out or was built later.
void KQ_IM_FileReceMsg::slotFileReceiveTimeOut()
{
    if (!m_item)
        return;
    ZELQ_LogInfoStr(LogTag, "%s enter", "KQ_IM_FileReceMsg::slotFileReceiveTimeOut");
    showEnded(tr("文件接收超时"));
    ZELQ_LogInfoStr(LogTag, "%s leave", "KQ_IM_FileReceMsg::slotFileReceiveTimeOut");
}

// Only draws. The item is told by control, so a signal from the item can lead here without causing
// another reject.
void KQ_IM_FileReceMsg::slotRejected()
{
    if (!m_item)
        return;
    ZELQ_LogInfoStr(LogTag, "%s enter", "KQ_IM_FileReceMsg::slotRejected");
    showEnded(tr("您拒绝了接收"));
    ZELQ_LogInfoStr(LogTag, "%s leave", "KQ_IM_FileReceMsg::slotRejected");
}

// The constructor treats the cancelled state the same way, so a rebuilt row keeps this look.
void KQ_IM_FileReceMsg::slotFileCanceled()
{
    slotRejected();
}

// Works as a toggle: a second call clears the selection. The coordinates are not used, as the row
// is selected as a whole.
void KQ_IM_FileReceMsg::selectAllText(int, int, int, int)
{
    if (!m_item)
        return;
    if (m_selectedAll) {
        slotDeselect();
        return;
    }
    // The element type is spelled out because the labels have different classes. The sender's
    // label is null in a one-to-one chat.
    for (QLabel* label : std::initializer_list<QLabel*>{m_timeLabel, m_fileLabel, m_infoLabel, m_peerNameLabel}) {
        if (label)
            label->setSelection(0, int(label->text().size()));
    }
    m_selectedAll = true;
}

void KQ_IM_FileReceMsg::slotDeselect()
{
    if (!m_item)
        return;
    for (QLabel* label : std::initializer_list<QLabel*>{m_timeLabel, m_fileLabel, m_infoLabel, m_peerNameLabel}) {
        if (label && label->hasSelectedText())
            label->setSelection(0, 0);
    }
    m_selectedAll = false;
}

// The time label stands for the whole row, since selectAllText selects the labels together. The
// text added is the time, the file name and the status, each ending in a line break; in a
// multi-party chat the sender comes before the time on the first line.
void KQ_IM_FileReceMsg::appendSelectedText(QString& out)
{
    if (!m_item || !m_timeLabel->hasSelectedText())
        return;
    if (m_peerNameLabel)
        out += m_peerNameLabel->text() + QLatin1String("       ");
    out += m_timeLabel->text() + QLatin1Char('\n') + m_fileLabel->text() + QLatin1Char('\n') + m_infoLabel->text()
        + QLatin1Char('\n');
}
