/*
 * Draws one stored voice message as a row of the history list and plays its clip in a thread that
 * belongs to the row. The constructor takes the message from the index, builds the sent or the
 * received layout, and sets the first look of the voice button from the stored transfer state. A
 * click leads through playFile() to the player thread, whose started and finished signals start
 * and stop the animation. The button's STATUS property links these steps: setStatus() writes it,
 * and the timer reads it to choose the next look.
 */
#include "kq_history_voicemsg.h"

#include "kq_common_opener.h"

#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_voicebubble.h"
#include "kq_common_voiceplayer.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "xs_presence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Indexed by PlayState, so the order must follow the enum: Stopped is 2 and gives "STOP".
const char* const statusOf[] = {"DOWNLOADING", "PLAYING1", "STOP", "DOWNLOADFAILED"};

QLabel* scaledLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setScaledContents(true);
    return label;
}

} // namespace

KQ_History_VoiceMsg::KQ_History_VoiceMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    loadData();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_voicemsg.qss")));
}

KQ_History_VoiceMsg::~KQ_History_VoiceMsg()
{
    // The row's own clip stops and its thread ends before the row goes; a row that leaves the
    // list while another one plays leaves that clip sounding.
    if (playerThread.isRunning())
        stopVoicePlayer();
    // playerThread is a member and is destroyed right after this body, and Qt aborts the program
    // when a QThread object goes while its thread still runs. wait() blocks until the thread has
    // ended; for a thread that never started it returns at once.
    playerThread.quit();
    playerThread.wait();
}

int KQ_History_VoiceMsg::lengthSpacing(uint n)
{
    return KQ_Common_VoiceBubble::lengthSpacing(n);
}

// Only a running clip counts: the look and the path can be read again from the message, while
// playback lives in this row's thread.
bool KQ_History_VoiceMsg::keepsState() const
{
    return playerThread.isRunning();
}

// Without a message the row keeps no child widgets and no timer. State 5 gives the button "STOP"
// and a path to play; any other state, such as 6, gives "DOWNLOADFAILED" and leaves filePath
// empty, which makes slotClickOnRecord() ignore clicks. updateStatus() has to come after
// setupUi(), because it writes to m_btnVoice.
void KQ_History_VoiceMsg::loadData()
{
    if (!KQ_History_RowParts::messageOf(m_index, historyData))
        return;
    m_isSend = historyData.isSend != 0;
    setupUi();
    if (historyData.fileState == 5) {
        playState = Stopped;
        filePath = historyData.filePath;
    } else {
        playState = DownloadFailed;
    }
    updateStatus();
}

void KQ_History_VoiceMsg::setupUi()
{
    setAutoFillBackground(true);
    // A sent row gets only the header, the bubble and the voice button. The pointers for the
    // avatar, the length, m_openFile, m_filename and m_labelUnPlay stay null there, which is why
    // initData() returns early for a sent row.
    if (historyData.isSend) {
        m_labelPersonInfo = new QLabel(this);
        m_labelPersonInfo->setObjectName(QStringLiteral("m_labelPersonInfo"));
        m_labelPersonInfo->setTextFormat(Qt::PlainText);
        m_labelPersonInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_labelPersonInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_labelPersonInfo->setContextMenuPolicy(Qt::NoContextMenu);
        m_labelPersonInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_wContentRight = new QWidget(this);
        m_wContentRight->setObjectName(QStringLiteral("m_wContentRight"));
        m_btnVoice = KQ_Common_VoiceBubble::flatButton(m_wContentRight, "m_btnVoice");
        auto* bubble = new QHBoxLayout(m_wContentRight);
        bubble->setSpacing(0);
        bubble->setContentsMargins(8, 8, 14, 8);
        bubble->addWidget(m_btnVoice);
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 5, 16, 0);
        layout->addWidget(m_labelPersonInfo);
        layout->addLayout(KQ_History_RowParts::spacerLine(m_wContentRight, true));
    } else {
        m_labelHeadPic = scaledLabel(this, "m_labelHeadPic");
        m_labelHeadPic->setPixmap(QPixmap(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png")));
        auto* avatar = new QVBoxLayout;
        avatar->setSpacing(0);
        avatar->setContentsMargins(0, 0, 0, 0);
        avatar->addWidget(m_labelHeadPic);
        avatar->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
        m_labelPersonInfo = new QLabel(this);
        m_labelPersonInfo->setObjectName(QStringLiteral("m_labelPersonInfo"));
        m_labelPersonInfo->setTextFormat(Qt::PlainText);
        m_wContentLeft = new QWidget(this);
        m_wContentLeft->setObjectName(QStringLiteral("m_wContentLeft"));
        m_btnVoice = KQ_Common_VoiceBubble::flatButton(m_wContentLeft, "m_btnVoice");
        m_labelTimeLen = scaledLabel(m_wContentLeft, "m_labelTimeLen");
        m_openFile = KQ_Common_VoiceBubble::flatButton(this, "m_openFile");
        m_filename = scaledLabel(this, "m_filename");
        m_labelUnPlay = scaledLabel(this, "m_labelUnPlay");
        m_openFile->hide();
        m_filename->hide();
        m_labelUnPlay->hide();
        auto* bubble = new QHBoxLayout(m_wContentLeft);
        bubble->setSpacing(0);
        bubble->setContentsMargins(14, 8, 8, 8);
        bubble->addWidget(m_btnVoice);
        bubble->addSpacing(lengthSpacing(historyData.voiceDuration));
        bubble->addWidget(m_labelTimeLen);
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_wContentLeft);
        line->addSpacing(10);
        line->addWidget(m_labelUnPlay);
        line->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_labelPersonInfo);
        column->addLayout(line);
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(16, 5, 0, 0);
        layout->addLayout(avatar);
        layout->addSpacing(5);
        layout->addLayout(column);
    }
    if (m_openFile)
        connect(m_openFile, &QPushButton::clicked, this, &KQ_History_VoiceMsg::slotOpenFile);
    connect(m_btnVoice, &QPushButton::clicked, this, &KQ_History_VoiceMsg::slotClickOnRecord);
    playTimer = new QTimer(this);
    playTimer->setInterval(AnimationMs);
    connect(playTimer, &QTimer::timeout, this, &KQ_History_VoiceMsg::slotPlayTimerTimeout);
    // Both signals are emitted from the player thread while the row lives in the GUI thread. The
    // default connection queues them, so the slots touch the widgets and the timer in the GUI
    // thread.
    connect(&playerThread, &QThread::finished, this, &KQ_History_VoiceMsg::slotPlayFinished);
    connect(&playerThread, &QThread::started, this, &KQ_History_VoiceMsg::slotPlayStarted);
    initData();
}

void KQ_History_VoiceMsg::initData()
{
    constexpr auto unreadable = KQ_Common_MessageTime::Unreadable::Nothing;
    if (historyData.isSend) {
        KQ_History_RowTime::show(m_labelPersonInfo, historyData.time, QString(), unreadable);
        return;
    }
    m_labelTimeLen->setText(QStringLiteral("%1''").arg(historyData.voiceDuration));
    m_filename->setText(historyData.filePath);
    m_filename->setToolTip(htmlToolTip(historyData.filePath));
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    // The stock picture from setupUi() stays when the account has no presence or its avatar file
    // does not load.
    if (const XS_PresContactPresenceSP object = presence->getPresence(historyData.account)) {
        const QPixmap avatar(object->getData().avatarPath);
        if (!avatar.isNull())
            m_labelHeadPic->setPixmap(makeRoundPixmap(avatar));
    }
    KQ_History_RowTime::show(m_labelPersonInfo, historyData.time, contactServiceFormat(historyData.account, historyData.account) + QLatin1String("  "),
                             unreadable);
}

// A style sheet rule that selects on a property is not evaluated anew when the property changes,
// so the row is repolished after each write.
void KQ_History_VoiceMsg::setStatus(const char* status)
{
    m_btnVoice->setProperty("STATUS", QLatin1String(status));
    repolishWidget(this);
}

void KQ_History_VoiceMsg::updateStatus()
{
    if (playState >= Downloading && playState <= DownloadFailed)
        setStatus(statusOf[playState]);
}

// A click while this row's clip runs neither stops nor restarts it. The file is looked up at each
// click, as it may have been removed since the row was built.
void KQ_History_VoiceMsg::slotClickOnRecord()
{
    if (playerThread.isRunning() || filePath.isEmpty() || !QFile::exists(filePath))
        return;
    playFile(int(winId()), filePath);
}

// Stops the clip that plays, waits for this row's thread to end, and only then hands over the new
// path: start() does nothing on a thread that still runs.
void KQ_History_VoiceMsg::playFile(int handle, const QString& path)
{
    stopVoicePlayer();
    if (playerThread.isRunning())
        playerThread.wait();
    playerThread.setWindowHandle(handle);
    playerThread.setFilePath(path);
    playerThread.start(QThread::InheritPriority);
}

void KQ_History_VoiceMsg::slotPlayStarted()
{
    setStatus("PLAYING1");
    playTimer->start();
}

// Steps the button through PLAYING1, PLAYING2, PLAYING3 and back to PLAYING1, one step per 200 ms,
// so a round takes 600 ms. In another status, such as "STOP", a tick changes nothing.
void KQ_History_VoiceMsg::slotPlayTimerTimeout()
{
    const QString status = m_btnVoice->property("STATUS").toString();
    if (status == QLatin1String("PLAYING1"))
        setStatus("PLAYING2");
    else if (status == QLatin1String("PLAYING2"))
        setStatus("PLAYING3");
    else if (status == QLatin1String("PLAYING3"))
        setStatus("PLAYING1");
}

// Runs when the thread ends, whatever ended it. Playback does not touch playState; the STATUS
// property alone carries the look.
void KQ_History_VoiceMsg::slotPlayFinished()
{
    if (playTimer->isActive())
        playTimer->stop();
    setStatus("STOP");
}

void KQ_History_VoiceMsg::slotPlayTerminated()
{
    slotPlayFinished();
}

void KQ_History_VoiceMsg::slotOpenFile()
{
    // The clip's folder in the desktop's file manager; no command line is built from the path.
    filePath = QDir::toNativeSeparators(filePath);
    KQ_Common_Opener::openFolder(QFileInfo(filePath).absolutePath());
}
