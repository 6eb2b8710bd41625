/*
 * Shows a voice message as a bubble with a play button and plays its clip on a thread object the
 * row owns. The constructor builds the sent or the received form, works out where the clip lies
 * and, for a received clip not fetched yet, asks the item data to fetch it. From then on signals
 * drive the row: the receive signals and the thread's start and end go through applyStatus, which
 * writes the button's "STATUS" property for the style sheet. While the clip plays, a timer steps
 * that property through three looks.
 */
#include "kq_im_voicemsg.h"

#include "kq_common_opener.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_common_voicebubble.h"
#include "kq_common_voiceplayer.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_receivedfile.h"
#include "kq_model_immsgvoiceitemdata.h"
#include "xs_presence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Indexed by VoiceStatus, so the order must follow the enum: PLAYING is 1 and gives "PLAYING1",
// the first step of the animation. The other two steps appear only in slotPlayTimerTimeout.
const char* const StatusText[] = {"DOWNLOADING", "PLAYING1", "STOP", "DOWNLOADFAILED"};
// One step of the animation; the three looks together take 600 ms.
constexpr int AnimationMs = 200;

} // namespace

KQ_IM_VoiceMsg::KQ_IM_VoiceMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("KQ_IM_VoiceMsg"));
    const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgVoiceItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // Without item data there are no labels, no button and no timer, and nothing is connected;
    // only the style sheet is set.
    if (data) {
        m_clipInfo = data->voiceInfo();
        data->setRead();
        // Needs m_clipInfo filled first: the direction chooses the layout, and the received one
        // also takes its spacing from the duration.
        if (m_clipInfo.stCommonInfo.bSend)
            buildSent();
        else
            buildReceived();
        fill();
        connect(m_btnVoice, &QPushButton::clicked, this, &KQ_IM_VoiceMsg::slotClickOnRecord);
        m_playTimer = new QTimer(this);
        m_playTimer->setInterval(AnimationMs);
        connect(m_playTimer, &QTimer::timeout, this, &KQ_IM_VoiceMsg::slotPlayTimerTimeout);
        // Emitted by the player thread: they arrive queued.
        connect(&m_player, &QThread::started, this, &KQ_IM_VoiceMsg::slotPlayStarted);
        connect(&m_player, &QThread::finished, this, &KQ_IM_VoiceMsg::slotPlayFinished);
        connect(data.data(), &KQ_Model_ImMsgVoiceItemData::sigVoiceReceiveOK, this, &KQ_IM_VoiceMsg::slotVoiceReceiveOK);
        connect(data.data(), &KQ_Model_ImMsgVoiceItemData::sigVoiceReceiveFailed, this,
                &KQ_IM_VoiceMsg::slotVoiceReceiveFailed);
        const bool sent = m_clipInfo.stCommonInfo.bSend != 0;
        // The message id goes into the fallback name so that clips with unusable names do not
        // share one file: id 42 gives "voice-42.amr".
        m_localPath = clipPath(m_clipInfo.filePath, sent, getRecvDir(),
                               QStringLiteral("voice-%1.amr").arg(m_clipInfo.stCommonInfo.msgId));
        // A sent clip, or a received one already fetched, is ready to play. Only a received clip
        // with fetched at 0 is asked for, and a result of 1 from acceptVoice shows the failure at
        // once.
        m_status = STOP;
        if (!sent && m_clipInfo.fetched == 0) {
            // The clip is fetched now; the row shows it as coming until the service tells.
            m_status = data->acceptVoice(m_localPath) == 1 ? DOWNLOADFAILED : DOWNLOADING;
        }
        applyStatus(m_status);
    }
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_voicemsg.qss")));
}

KQ_IM_VoiceMsg::~KQ_IM_VoiceMsg()
{
    // Only a row whose own clip plays stops the player: closing another chat, or a row that
    // leaves the list, leaves a clip of another row sounding. Stop first: the player then ends at
    // once, also while it still reads the clip.
    if (m_player.isRunning())
        stopVoicePlayer();
    // The thread object is a member and is destroyed right after this body; Qt does not allow a
    // QThread to be destroyed while it runs, so the wait must stay. For a player that was never
    // started it returns at once.
    m_player.quit();
    m_player.wait();
}

bool KQ_IM_VoiceMsg::keepsState() const
{
    return m_player.isRunning();
}

int KQ_IM_VoiceMsg::lengthSpacing(int seconds)
{
    // The cast is what makes a negative length very long: -1 becomes 4294967295.
    return KQ_Common_VoiceBubble::lengthSpacing(uint(seconds));
}

// Three cases in order: a sent clip keeps its path unchanged; a received one keeps an absolute
// path that lies inside the receive folder; anything else is rebuilt from the folder and a bare
// name. With the folder "C:/recv", an offered "..\a/hi.amr" is reduced to "hi.amr" and becomes
// "C:/recv/hi.amr", in native separators.
QString KQ_IM_VoiceMsg::clipPath(const QString& recordPath, bool sent, const QString& recvDir, const QString& fallbackName)
{
    if (sent)
        return recordPath;
    // In the folder once links are resolved: holding the folder's text is not enough.
    if (!QDir::isRelativePath(QDir::fromNativeSeparators(recordPath)) && KQ_IM_ReceivedFile::isInside(recordPath, recvDir))
        return recordPath;
    // Only the name part of whatever the peer offered, its separators of either kind.
    QString name = QString(recordPath).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    // Tried in order: the offered name, the caller's fallback, and a fixed name when the fallback
    // does not pass the check either.
    if (!KQ_IM_ReceivedFile::isSafeName(name))
        name = KQ_IM_ReceivedFile::isSafeName(fallbackName) ? fallbackName : QStringLiteral("voice.amr");
    QString folder = QDir::fromNativeSeparators(recvDir);
    // Adds the separator only where it is missing, so a folder given with or without a trailing
    // slash leads to the same path.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QDir::toNativeSeparators(folder + name);
}

void KQ_IM_VoiceMsg::buildReceived()
{
    m_labelHeadPic = plainTextLabel(this, "m_labelHeadPic");
    m_labelHeadPic->setScaledContents(true);
    m_labelHeadPic->setPixmap(QPixmap(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png")));
    auto* avatar = new QVBoxLayout;
    avatar->setSpacing(0);
    avatar->setContentsMargins(0, 0, 0, 0);
    avatar->addWidget(m_labelHeadPic);
    avatar->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));

    m_labelPersonInfo = plainTextLabel(this, "m_labelPersonInfo");
    m_labelPersonInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelPersonInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelPersonInfo->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events pass through this label to the row beneath it, in spite of the text flags set
    // above.
    m_labelPersonInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_wContent = new QWidget(this);
    // The received and the sent bubble share the member but not the object name, so the sheet can
    // style each side on its own.
    m_wContent->setObjectName(QStringLiteral("m_wContentLeft"));
    m_wContent->setAttribute(Qt::WA_StyledBackground);
    m_btnVoice = KQ_Common_VoiceBubble::flatButton(m_wContent, "m_btnVoice");
    m_labelTimeLen = plainTextLabel(m_wContent, "m_labelTimeLen");
    m_labelTimeLen->setScaledContents(true);
    auto* bubble = new QHBoxLayout(m_wContent);
    bubble->setSpacing(0);
    // The wider 14 px margin is on the left here and on the right in the sent bubble.
    bubble->setContentsMargins(14, 8, 8, 8);
    bubble->addWidget(m_btnVoice);
    // Fixed when the row is built; a duration that changed later would not move the length label.
    bubble->addSpacing(lengthSpacing(m_clipInfo.duration));
    bubble->addWidget(m_labelTimeLen);

    m_labelUnPlay = plainTextLabel(this, "m_labelUnPlay");
    // A hidden widget takes no room in its layout, so only the 10 px gap beside the bubble
    // remains.
    m_labelUnPlay->hide();
    // Made for the style sheet's sake, never placed or shown.
    m_openFile = KQ_Common_VoiceBubble::flatButton(this, "m_openFile");
    m_openFile->hide();
    m_filename = plainTextLabel(this, "m_filename");
    m_filename->hide();
    connect(m_openFile, &QPushButton::clicked, this, &KQ_IM_VoiceMsg::slotOpenFile);

    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_wContent);
    line->addSpacing(10);
    line->addWidget(m_labelUnPlay);
    // Takes the spare width on the right and so keeps the bubble at the left; buildSent puts the
    // same spacer in front of the bubble to push it right.
    line->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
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
    setAutoFillBackground(true);
}

// Creates only the time line and the bubble with its button. The avatar, length, file name and
// open button members stay null in a sent row, so code that touches them must be kept to received
// rows.
void KQ_IM_VoiceMsg::buildSent()
{
    m_labelPersonInfo = plainTextLabel(this, "m_labelPersonInfo");
    m_labelPersonInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelPersonInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelPersonInfo->setContextMenuPolicy(Qt::NoContextMenu);
    m_labelPersonInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_wContent = new QWidget(this);
    m_wContent->setObjectName(QStringLiteral("m_wContentRight"));
    m_wContent->setAttribute(Qt::WA_StyledBackground);
    m_btnVoice = KQ_Common_VoiceBubble::flatButton(m_wContent, "m_btnVoice");
    auto* bubble = new QHBoxLayout(m_wContent);
    bubble->setSpacing(0);
    bubble->setContentsMargins(8, 8, 14, 8);
    bubble->addWidget(m_btnVoice);

    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    line->addWidget(m_wContent);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 5, 16, 0);
    layout->addWidget(m_labelPersonInfo);
    layout->addLayout(line);
    setAutoFillBackground(true);
    applyStatus(STOP);
}

void KQ_IM_VoiceMsg::fill()
{
    m_isSend = m_clipInfo.stCommonInfo.bSend != 0;
    // No stand-in for a time that cannot be read.
    constexpr auto unreadable = KQ_Common_MessageTime::Unreadable::Nothing;
    // Must return here: the labels filled below exist only in a received row.
    if (m_isSend) {
        KQ_Common_MessageTime::show(m_labelPersonInfo, m_clipInfo.sendTime, QString(), unreadable);
        return;
    }
    // A clip of 7 seconds reads 7''.
    m_labelTimeLen->setText(QStringLiteral("%1''").arg(m_clipInfo.duration));
    m_filename->setText(m_clipInfo.filePath);
    m_filename->setToolTip(htmlToolTip(m_clipInfo.filePath));
    // Without the presence service the row keeps the general avatar set by buildReceived, and the
    // sender line stays empty.
    if (!XS_PresenceFactory::getService())
        return;
    const QString& sender = m_clipInfo.stCommonInfo.senderAccount;
    m_labelHeadPic->setPixmap(KQ_IM_MsgRowFrame::senderAvatar(sender));
    KQ_Common_MessageTime::show(m_labelPersonInfo, m_clipInfo.sendTime, contactServiceFormat(sender, sender) + QLatin1String("  "), unreadable);
}

// Every change of state goes through here, except the animation steps, which change the property
// alone. The value is stored even when there is no button or it is out of range; the range check
// keeps it from indexing past StatusText.
void KQ_IM_VoiceMsg::applyStatus(int status)
{
    m_status = status;
    if (!m_btnVoice || status < DOWNLOADING || status > DOWNLOADFAILED)
        return;
    m_btnVoice->setProperty("STATUS", QLatin1String(StatusText[status]));
    // Qt does not look at property selectors again when a property changes, so without this the
    // button would keep its old look.
    repolishWidget(this);
}

void KQ_IM_VoiceMsg::slotVoiceReceiveOK()
{
    applyStatus(STOP);
}

void KQ_IM_VoiceMsg::slotVoiceReceiveFailed()
{
    applyStatus(DOWNLOADFAILED);
}

void KQ_IM_VoiceMsg::slotClickOnRecord()
{
    // A second click while the clip plays does not stop it.
    if (m_player.isRunning() || m_localPath.isEmpty() || !QFile::exists(m_localPath))
        return;
    // The running check above sees only this row's player, so a clip sounding in another row is
    // stopped here, before this one starts.
    stopVoicePlayer();
    // The window's own handle: the row itself is not made a native window for a handle this
    // platform's player does not use.
    m_player.setWindowHandle(int(effectiveWinId()));
    // The path and the handle are set before the start, while the thread is not yet running and
    // cannot be reading them.
    m_player.setClipPath(m_localPath);
    m_player.start(QThread::InheritPriority);
}

void KQ_IM_VoiceMsg::slotPlayTimerTimeout()
{
    // The step is read from the button, because m_status stays PLAYING through all three looks.
    // Any other value, such as "STOP", has no next step and is left alone.
    const QString status = m_btnVoice->property("STATUS").toString();
    const char* next = nullptr;
    if (status == QLatin1String("PLAYING1"))
        next = "PLAYING2";
    else if (status == QLatin1String("PLAYING2"))
        next = "PLAYING3";
    else if (status == QLatin1String("PLAYING3"))
        next = "PLAYING1";
    if (!next)
        return;
    m_btnVoice->setProperty("STATUS", QLatin1String(next));
    repolishWidget(this);
}

void KQ_IM_VoiceMsg::slotOpenFile()
{
    KQ_Common_Opener::showInFolder(m_localPath);
}

// Reached when the clip ends by itself and also when another row's click or stopVoicePlayer cuts
// it short, since the thread finishes either way; the button is then ready for the next click.
void KQ_IM_VoiceMsg::slotPlayFinished()
{
    if (m_playTimer->isActive())
        m_playTimer->stop();
    applyStatus(STOP);
}

void KQ_IM_VoiceMsg::slotPlayStarted()
{
    // Sets the look back to "PLAYING1", so each playing begins with the same step; the timer moves
    // to "PLAYING2" after 200 ms.
    applyStatus(PLAYING);
    m_playTimer->start();
}

void KQ_IM_VoiceMsg::slotPlayTerminated()
{
    slotPlayFinished();
}
