#include "kq_im_wfilearrivednotify.h"

#include "kq_common_opener.h"

#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_qsswidget.h"
#include "kq_im_filerowtext.h"
#include "kq_im_receivedfile.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_uisetting.h"
#include "kq_platform_filename.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int CloseMs = 20000;
constexpr int FileNameWidth = 160;
constexpr const char* FileNotifyLogTag = "kq_im_filearrivedmsg";

KQ_Common_QssWidget* block(QWidget* parent, const char* name)
{
    auto* w = new KQ_Common_QssWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A block's row: its margins, no spacing, and the widgets given 4 pixels apart.
QHBoxLayout* blockRow(QWidget* block, const QMargins& margins, std::initializer_list<QWidget*> widgets = {})
{
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(margins);
    row->setSpacing(0);
    bool first = true;
    for (QWidget* w : widgets) {
        if (!first)
            row->addSpacing(4);
        row->addWidget(w);
        first = false;
    }
    return row;
}

void logPath(const char* format, const char* function, const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    ZELQ_LogInfoStr(FileNotifyLogTag, format, function, bytes.constData());
}

} // namespace

KQ_IM_WFileArrivedNotify::KQ_IM_WFileArrivedNotify(QString account, QString msgId, QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WFileArrivedNotify"));
    applyQssFile(QStringLiteral(":/qss/kq_im_wfilearrivednotify.qss"), this);
    initUi();
    retranslateUi();
    showPage();
    m_labelFileTotleSize->setText(QStringLiteral("0%"));
    m_labelState->move(60, 40);
    m_labelState->setProperty("STATUS", QStringLiteral("online"));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() - 300, area.y() + area.height() - 100);
    }

    m_account = account;
    m_msgId = msgId;
    findSender();
    findFile();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

KQ_IM_WFileArrivedNotify::~KQ_IM_WFileArrivedNotify() = default;

QTimer* KQ_IM_WFileArrivedNotify::waitTimer() const
{
    return m_life ? m_life->waitTimer() : nullptr;
}

void KQ_IM_WFileArrivedNotify::initUi()
{
    m_buttonClose = button(this, "m_buttonClose");

    m_wUserInfo = block(this, "m_wUserInfo");
    m_labelPicture = plainTextLabel(m_wUserInfo, "m_labelPicture");
    m_labelPicture->setScaledContents(true);
    m_labelUserInfo = plainTextLabel(m_wUserInfo, "m_labelUserInfo");
    m_labelFileIcon = plainTextLabel(m_wUserInfo, "m_labelFileIcon");
    // The name is cut in the middle to the room its line leaves (FileNameWidth at most), again
    // whenever that room changes: cut to a fixed width, its end ran out of the notice.
    m_labelFileName = new KQ_Common_ElidedLabel(m_wUserInfo, Qt::ElideMiddle);
    m_labelFileName->setObjectName(QStringLiteral("m_labelFileName"));
    m_labelFileName->setMaximumWidth(FileNameWidth);
    auto* fileLine = new QHBoxLayout;
    fileLine->setSpacing(0);
    fileLine->addWidget(m_labelFileIcon);
    fileLine->addSpacing(6);
    fileLine->addWidget(m_labelFileName, 1);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(0);
    nameColumn->addWidget(m_labelUserInfo);
    nameColumn->addLayout(fileLine);
    QHBoxLayout* userLayout = blockRow(m_wUserInfo, QMargins(11, 0, 0, 5));
    userLayout->addWidget(m_labelPicture);
    userLayout->addSpacing(13);
    userLayout->addLayout(nameColumn, 1);

    m_labelState = new QLabel(this);
    m_labelState->setObjectName(QStringLiteral("m_labelState"));

    m_wFileFailInfo = block(this, "m_wFileFailInfo");
    m_labelFileFailIcon = plainTextLabel(m_wFileFailInfo, "m_labelFileFailIcon");
    m_labelFileFailText = plainTextLabel(m_wFileFailInfo, "m_labelFileFailText");
    // A reason why a file could not be written may take two lines.
    m_labelFileFailText->setWordWrap(true);
    QHBoxLayout* failInfo = blockRow(m_wFileFailInfo, QMargins());
    failInfo->addSpacing(20);
    failInfo->addWidget(m_labelFileFailIcon);
    failInfo->addSpacing(6);
    failInfo->addWidget(m_labelFileFailText, 1);

    m_buttonLine = button(this, "m_buttonLine");

    m_wFileArrive = block(this, "m_wFileArrive");
    m_buttonAccept = button(m_wFileArrive, "m_buttonAccept");
    m_buttonSaveAs = button(m_wFileArrive, "m_buttonSaveAs");
    m_buttonReject = button(m_wFileArrive, "m_buttonReject");
    blockRow(m_wFileArrive, QMargins(11, 5, 11, 5), {m_buttonAccept, m_buttonSaveAs, m_buttonReject});

    m_wFileTransfer = block(this, "m_wFileTransfer");
    m_labelFileTotleSize = plainTextLabel(m_wFileTransfer, "m_labelFileTotleSize");
    m_progressBarTransfer = KQ_IM_FileRowText::transferBar(m_wFileTransfer, "m_progressBarTransfer");
    m_buttonCancel = button(m_wFileTransfer, "m_buttonCancel");
    auto* rate = new QVBoxLayout;
    rate->setSpacing(0);
    rate->addWidget(m_labelFileTotleSize);
    rate->addWidget(m_progressBarTransfer);
    QHBoxLayout* transfer = blockRow(m_wFileTransfer, QMargins(11, 5, 11, 5));
    transfer->addLayout(rate, 1);
    transfer->addSpacing(4);
    transfer->addWidget(m_buttonCancel);

    m_wFileSuccess = block(this, "m_wFileSuccess");
    m_buttonOpenFile = button(m_wFileSuccess, "m_buttonOpenFile");
    m_buttonOpenFileDir = button(m_wFileSuccess, "m_buttonOpenFileDir");
    blockRow(m_wFileSuccess, QMargins(11, 5, 11, 5), {m_buttonOpenFile, m_buttonOpenFileDir});

    m_wFileFail = block(this, "m_wFileFail");
    m_buttonFileFailOk = button(m_wFileFail, "m_buttonFileFailOk");
    // Kept off the panel's right edge as the other pages' buttons are: without a margin there the
    // button, which takes the row's room, ran into the edge.
    QHBoxLayout* fail = blockRow(m_wFileFail, QMargins(0, 5, 11, 5));
    fail->addSpacing(69);
    fail->addWidget(m_buttonFileFailOk);

    auto* closeLine = new QHBoxLayout;
    closeLine->setContentsMargins(0, 4, 4, 0);
    closeLine->setSpacing(0);
    closeLine->addStretch();
    closeLine->addWidget(m_buttonClose);
    auto* lineLine = new QHBoxLayout;
    lineLine->setSpacing(0);
    lineLine->addWidget(m_buttonLine, 0, Qt::AlignHCenter);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeLine);
    main->addWidget(m_wUserInfo);
    main->addWidget(m_wFileFailInfo, 1);
    main->addLayout(lineLine);
    main->addWidget(m_wFileArrive);
    main->addWidget(m_wFileTransfer);
    main->addWidget(m_wFileSuccess);
    main->addWidget(m_wFileFail);

    connect(m_buttonClose, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotCloseBtn);
    connect(m_buttonAccept, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotAccept);
    connect(m_buttonSaveAs, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotSaveAs);
    connect(m_buttonReject, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotReject);
    connect(m_buttonCancel, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotCancel);
    connect(m_buttonOpenFile, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotOpenFile);
    connect(m_buttonOpenFileDir, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotOpenFileDir);
    connect(m_buttonFileFailOk, &QPushButton::clicked, this, &KQ_IM_WFileArrivedNotify::slotOk);
}

void KQ_IM_WFileArrivedNotify::retranslateUi()
{
    m_buttonAccept->setText(tr("接收"));
    m_buttonSaveAs->setText(tr("另存为"));
    m_buttonReject->setText(tr("拒绝"));
    m_buttonCancel->setText(tr("取消"));
    m_buttonOpenFile->setText(tr("打开文件"));
    m_buttonOpenFileDir->setText(tr("打开文件夹"));
    m_buttonFileFailOk->setText(tr("确定"));
}

void KQ_IM_WFileArrivedNotify::findSender()
{
    if (m_account.isEmpty() || m_msgId.isEmpty())
        return;
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this,
            &KQ_IM_WFileArrivedNotify::slotContactInfoGetRst);
    XS_ContactData record;
    contacts->getContactInfo(m_account, record);
    m_labelUserInfo->setText(contactServiceFormat(m_account, record.name));

    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    const XS_PresContactPresenceSP person =
        presence->getPresence(record.number.isEmpty() ? m_account : record.number);
    QPixmap picture;
    XS_PresData data;
    if (person) {
        data = person->getData();
        if (!data.avatarPath.isEmpty())
            picture = QPixmap(data.avatarPath);
    }
    if (!picture.isNull()) {
        m_labelPicture->setPixmap(makeRoundPixmap(picture));
        m_labelPicture->setStyleSheet(
            QStringLiteral("background-image:url(:image/global/global-avatar-background-32.png);"));
    } else {
        KQ_Common_Icon icon;
        m_labelPicture->setPixmap(QPixmap(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(record.uri), 1)));
    }
    if (person) {
        showPresence(data.status);
        // The notice may stay a while: its mark follows the sender's presence.
        m_person = person;
        connect(person.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                [this](const XS_PresData& changed) { showPresence(changed.status); });
    }
    m_labelState->setVisible(record.id != ZELQ_INVALID_ID);
}

void KQ_IM_WFileArrivedNotify::showPresence(int status)
{
    static const char* const states[] = {"online", "busy", "away"};
    m_labelState->setProperty("STATUS", QLatin1String(status >= 0 && status <= 2 ? states[status] : "offline"));
    repolishWidget(m_labelState);
}

void KQ_IM_WFileArrivedNotify::placePresence()
{
    // Over the avatar's lower right corner, wherever the layout put the avatar.
    const QRect avatar(m_labelPicture->mapTo(this, QPoint(0, 0)), m_labelPicture->size());
    m_labelState->move(avatar.bottomRight() + QPoint(1, 1) - QPoint(m_labelState->width(), m_labelState->height()));
    m_labelState->raise();
}

void KQ_IM_WFileArrivedNotify::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    if (strServiceNum == m_account)
        m_labelUserInfo->setText(contactServiceFormat(strContactInfo.number, strContactInfo.name));
}

void KQ_IM_WFileArrivedNotify::findFile()
{
    if (m_account.isEmpty() || m_msgId.isEmpty())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->createSingleChat(m_account) : XS_ImUnifiedChatSP();
    const XS_ImMessageSP message = chat ? chat->getMsg(m_msgId) : XS_ImMessageSP();
    if (!message)
        return;
    const int type = message->getMsgType();
    if (type != EN_IM_MSG_FILE && type != EN_IM_MSG_FILE2 && type != EN_IM_MSG_FILE3) {
        m_labelFileName->setFullText(QString());
        return;
    }
    m_file = qSharedPointerDynamicCast<XS_ImFile>(message);
    if (!m_file)
        return;
    XS_ImFile* file = m_file.data();
    connect(file, &XS_ImFile::sigFileProgress, this, &KQ_IM_WFileArrivedNotify::slotFileProgress, Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileReceiveOK, this, &KQ_IM_WFileArrivedNotify::slotFileReceiveOK, Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileReceiveFailed, this, &KQ_IM_WFileArrivedNotify::slotFileReceiveFailed,
            Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileRejected, this, &KQ_IM_WFileArrivedNotify::slogFileRejected, Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileCanceled, this, &KQ_IM_WFileArrivedNotify::slotFileCanceled, Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileReject, this, &KQ_IM_WFileArrivedNotify::slogFileRejected, Qt::QueuedConnection);
    connect(file, &XS_ImFile::sigFileReceivedTimeOut, this, &KQ_IM_WFileArrivedNotify::slotRecvOverTime,
            Qt::QueuedConnection);
    // The offer's wait: the chat's, when it lists the offer too.
    m_life = KQ_Model_ImFileOfferLife::of(m_file);
    connect(m_life.data(), &KQ_Model_ImFileOfferLife::sigRefused, this, &KQ_IM_WFileArrivedNotify::slogFileRejected,
            Qt::QueuedConnection);
    m_fileInfo = m_file->getFileInfo();
    showFileName(m_fileInfo.filePath);
}

void KQ_IM_WFileArrivedNotify::showFileName(const QString& name)
{
    // A long name is shortened in the middle, and shown whole on hover.
    const QString shown = KQ_Platform_FileName::shown(name);
    m_labelFileName->setFullText(shown);
    m_labelFileName->setToolTip(Qt::convertFromPlainText(shown));
}

void KQ_IM_WFileArrivedNotify::showPage()
{
    if (m_page < PageArrived || m_page > PageTimedOut)
        return;
    const bool ended = m_page == PageFailed || m_page == PageTimedOut;
    // A file that could not be written, the offer still standing, is offered again beside the
    // reason: to take once there is room, or elsewhere.
    const bool offeredAgain = m_page == PageFailed && offerStands();
    m_wUserInfo->setVisible(!ended || offeredAgain);
    m_wFileFailInfo->setVisible(ended);
    m_wFileArrive->setVisible(m_page == PageArrived || offeredAgain);
    m_wFileTransfer->setVisible(m_page == PageTransfer);
    m_wFileSuccess->setVisible(m_page == PageSuccess);
    m_wFileFail->setVisible(ended && !offeredAgain);
    // A file that could not be written says so, and why where that can be seen: it did not
    // time out.
    if (m_page == PageTimedOut)
        m_labelFileFailText->setText(tr("文件接收超时"));
    else if (m_page == PageFailed)
        m_labelFileFailText->setText(KQ_IM_ReceivedFile::failureText(m_savePath, m_fileInfo.totalSize));
    // The mark belongs to the avatar: without the sender's block it would float alone.
    if (ended && !offeredAgain)
        m_labelState->hide();
    // An offer that could not be received stands as any other: its life's wait runs anew from the
    // failure and ends in the time-out.
    // Named as offered again, as the row does: the name it was to take it did not get.
    if (offeredAgain) {
        m_fileInfo = m_file->getFileInfo();
        showFileName(m_fileInfo.filePath);
    }
    // A page of another height: the notice takes its size, and the stack of notices its place
    // again, so that no page runs past the screen's edge.
    if (isVisible()) {
        adjustSize();
        KQ_Common_NotifyWidgetMgr::getInstance()->layoutWidgets();
    }
}

bool KQ_IM_WFileArrivedNotify::offerStands() const
{
    return m_life && m_life->stands();
}

void KQ_IM_WFileArrivedNotify::showAcceptResult(int result)
{
    m_page = result == 0 ? PageTransfer : PageFailed;
    showPage();
}

void KQ_IM_WFileArrivedNotify::answered()
{
    if (m_file)
        m_file->setRead();
    dropUnread();
}

void KQ_IM_WFileArrivedNotify::dropUnread()
{
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        QMetaObject::invokeMethod(im.data(), "slotRemovUnReadMsg", Qt::QueuedConnection, Q_ARG(QString, m_account));
}

void KQ_IM_WFileArrivedNotify::slotAccept()
{
    if (!m_life)
        return;
    // The wait runs anew while the user answers.
    m_life->waitAnew();
    const QString folder = KQ_IM_ReceivedFile::folderForFiles();
    const QPointer<KQ_IM_WFileArrivedNotify> self(this);
    const QString name = KQ_IM_ReceivedFile::acceptName(folder, m_fileInfo.filePath, this, m_life);
    // The question runs its own event loop: the notice may have closed (the peer cancelled), or
    // the offer ended (its wait ran out, the client ends), meanwhile. An offer that ended takes
    // nothing; a question closed without an answer neither: the offer goes on as before.
    if (!self || name.isEmpty())
        return;
    if (!offerStands()) {
        dropUnread();
        return;
    }
    const QString path = QDir(folder).filePath(name);
    m_fileInfo.filePath = name;
    m_savePath = QDir::toNativeSeparators(path);
    // The notice names the file as it is saved (numbered when both are kept).
    showFileName(name);
    logPath("%s file savePath : %s", "KQ_IM_WFileArrivedNotify::slotAccept", m_savePath);
    showAcceptResult(!folder.isEmpty() && KQ_IM_ReceivedFile::isInside(path, folder) ? m_life->accept(m_savePath) : 1);
    answered();
}

void KQ_IM_WFileArrivedNotify::slotSaveAs()
{
    if (!m_life)
        return;
    m_life->waitAnew();
    const QPointer<KQ_IM_WFileArrivedNotify> self(this);
    const QString chosen = KQ_IM_ReceivedFile::askSaveAs(m_fileInfo.filePath, this, m_life);
    // A dialog closed without a choice takes nothing: the offer goes on as before.
    if (!self || chosen.isEmpty())
        return;
    // An offer that ended while the dialog was open (its wait ran out, the client ends) takes
    // nothing: the notice goes on telling how it ended.
    if (!offerStands()) {
        dropUnread();
        return;
    }
    m_savePath = QDir::toNativeSeparators(chosen);
    showFileName(QFileInfo(QDir::fromNativeSeparators(chosen)).fileName());
    logPath("%s file savePath : %s", "KQ_IM_WFileArrivedNotify::slotSaveAs", m_savePath);
    showAcceptResult(m_life->accept(m_savePath));
    answered();
}

void KQ_IM_WFileArrivedNotify::slotReject()
{
    if (m_life)
        m_life->refuse();
    answered();
    close();
}

void KQ_IM_WFileArrivedNotify::slotCancel()
{
    if (m_file)
        m_file->cancel();
    close();
}

void KQ_IM_WFileArrivedNotify::slotFileProgress(ZELQ_ULONG dwFileCurSize, ZELQ_INT rate)
{
    if (m_page != PageTransfer) {
        m_page = PageTransfer;
        showPage();
    }
    const quint32 total = m_fileInfo.totalSize;
    m_progressBarTransfer->setValue(total == 0 ? 0 : int(double(dwFileCurSize) / double(total) * 100.0));
    m_labelFileTotleSize->setText(QStringLiteral("%1%").arg(rate));
}

void KQ_IM_WFileArrivedNotify::slotFileReceiveOK()
{
    const QString chosen = m_savePath;
    // What the service wrote is what the notice offers to open.
    if (m_file) {
        m_fileInfo = m_file->getFileInfo();
        m_savePath = KQ_IM_ReceivedFile::receivedPath(chosen, m_fileInfo.filePath);
    }
    logPath("%s file real save Path : %s", "KQ_IM_WFileArrivedNotify::slotFileReceiveOK", m_savePath);
    // A card file is converted once, as it arrives, and only where this client saved it.
    const QString path = QDir::fromNativeSeparators(m_savePath);
    if (QFileInfo(path).suffix() == QLatin1String("vcf")
        && (QDir::fromNativeSeparators(chosen) == path || KQ_IM_ReceivedFile::isInside(path, KQ_IM_ReceivedFile::folderForFiles())))
        convertUtf8ToLocal(path);
    if (!path.isEmpty())
        showFileName(QFileInfo(path).fileName());
    m_page = PageSuccess;
    showPage();
}

void KQ_IM_WFileArrivedNotify::slotFileReceiveFailed()
{
    m_page = PageFailed;
    showPage();
}

void KQ_IM_WFileArrivedNotify::slogFileRejected()
{
    close();
}

void KQ_IM_WFileArrivedNotify::slotFileCanceled()
{
    dropUnread();
    close();
}

void KQ_IM_WFileArrivedNotify::slotRecvOverTime()
{
    m_closeTimer.start(CloseMs);
    m_page = PageTimedOut;
    showPage();
}

void KQ_IM_WFileArrivedNotify::slotOk()
{
    m_closeTimer.stop();
    close();
}

bool KQ_IM_WFileArrivedNotify::checkFileExists()
{
    return KQ_IM_ReceivedFile::stillThere(m_savePath, tr("文件不存在"));
}

void KQ_IM_WFileArrivedNotify::slotOpenFile()
{
    logPath("%s open filePath : %s", "KQ_IM_WFileArrivedNotify::slotOpenFile", m_savePath);
    // Closed first: a message that the file cannot be opened is not covered by the notice.
    close();
    if (checkFileExists())
        KQ_Common_Opener::openFile(m_savePath);
}

void KQ_IM_WFileArrivedNotify::slotOpenFileDir()
{
    logPath("%s open filePath : %s", "KQ_IM_WFileArrivedNotify::slotOpenFileDir", m_savePath);
    close();
    if (checkFileExists())
        KQ_IM_ReceivedFile::showInFolder(QDir::fromNativeSeparators(m_savePath));
}

void KQ_IM_WFileArrivedNotify::slotCloseBtn()
{
    if (m_page == PageArrived || m_page == PageTransfer) {
        if (m_file)
            m_fileInfo = m_file->getFileInfo();
        const int state = m_fileInfo.stCommonInfo.msgState;
        if (state < EN_FILE_STATE_RECEIVED || state > EN_FILE_STATE_TIMED_OUT)
            dropUnread();
    }
    close();
}

void KQ_IM_WFileArrivedNotify::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWindow::resizeEvent(event);
    placePresence();
}
