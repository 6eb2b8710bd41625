/*
 * Lists and tests the microphones, speakers and cameras of the media service and stores the chosen
 * ones. The constructor builds the controls, then fills them from the service and the stored
 * settings; devices are first opened when the page is shown. slotCurrentWidget runs the checks for
 * the visible tab, and hiding the page or a call ends them through stopTests. Two flags tell what
 * is running: m_speakerTesting rests the level meter while a sound plays, and m_cameraPreviewing
 * shows that a preview has to be stopped.
 */
#include "kq_setting_wmedia.h"

#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

const int kLevelIntervalMs = 200;
const int kSpeakerTestMs = 5000;

QLabel* namedTypedLabel(QWidget* parent, const char* objectName, const char* type)
{
    QLabel* label = newLabel(parent, objectName);
    // A dynamic property, which lets a Qt style sheet pick titles and separators by kind instead
    // of by object name.
    label->setProperty("type", QLatin1String(type));
    return label;
}

QComboBox* newCombo(QWidget* parent, const char* objectName)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    return combo;
}

QRadioButton* namedRadio(QWidget* parent, const char* objectName)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(objectName));
    return radio;
}

QHBoxLayout* resultRow(QLabel* icon, QLabel* text)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(icon);
    row->addWidget(text, 1);
    return row;
}

// One device block: title, caption, the combo box and the result, with the meter or the test
// button beside them.
QVBoxLayout* deviceBlock(QLabel* title, QLabel* caption, QComboBox* combo, QLayout* result, QWidget* side, QWidget* sideNote)
{
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(combo);
    left->addSpacing(15);
    left->addLayout(result);
    auto* right = new QHBoxLayout;
    right->setContentsMargins(48, 12, 60, 0);
    right->setSpacing(8);
    // sideNote may be null, in which case the right side holds only the meter or button.
    if (sideNote)
        right->addWidget(sideNote);
    right->addWidget(side);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(left);
    row->addLayout(right);
    row->addStretch(1);
    auto* block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    block->addWidget(title);
    block->addWidget(caption);
    block->addSpacing(11);
    block->addLayout(row);
    return block;
}

QVBoxLayout* tabLayout(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(20, 18, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

KQ_Setting_WMedia::KQ_Setting_WMedia(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wmedia.qss")));
    // The controls must exist before loadDevices fills them. That call may already write failure
    // results, so the captions set below do not touch the result labels.
    buildWidgets();
    loadDevices();

    m_btnAudio->setText(tr("语音"));
    m_btnVideo->setText(tr("视频"));
    m_titleMicCheck->setText(tr("麦克风检查"));
    m_micCmBoxTitle->setText(tr("当前的声音输入设备是："));
    m_micBtnTitle->setText(tr("请对着麦克风说话"));
    m_titleSpeakerCheck->setText(tr("扬声器检查"));
    m_speakerCmBoxTitle->setText(tr("当前的声音输出设备是："));
    m_speakerBtnTitle->setText(tr("请点击按钮进行试听"));
    m_titleCamera->setText(tr("摄像头检测"));
    m_imgHDQuality->setText(tr("画质高清"));
    m_imgQuality->setText(tr("画质标清"));
    m_imgFluency->setText(tr("流畅优先"));

    m_micBtnTitle->hide();
    // Hidden, the grade buttons offer the user no choice, yet loadDevices still checks one of them
    // and may send a grade to the service.
    m_imgHDQuality->hide();
    m_imgQuality->hide();
    m_imgFluency->hide();
}

KQ_Setting_WMedia::~KQ_Setting_WMedia() = default;

void KQ_Setting_WMedia::buildWidgets()
{
    auto* tabStrip = new KQ_Common_QssWidget(this);
    tabStrip->setObjectName(QStringLiteral("m_tabStrip"));
    m_btnAudio = newButton(tabStrip, "m_btnAudio");
    m_btnAudio->setCheckable(true);
    m_btnAudio->setChecked(true);
    m_btnVideo = newButton(tabStrip, "m_btnVideo");
    m_btnVideo->setCheckable(true);
    auto* tabRow = new QHBoxLayout(tabStrip);
    tabRow->setContentsMargins(20, 0, 0, 0);
    tabRow->setSpacing(0);
    tabRow->addWidget(m_btnAudio);
    tabRow->addWidget(m_btnVideo);
    tabRow->addStretch(1);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    // The ids double as indexes of m_stackdWidget, where the audio tab is added first and the
    // video tab second.
    m_tabGroup->addButton(m_btnAudio, 0);
    m_tabGroup->addButton(m_btnVideo, 1);

    QLabel* split = namedTypedLabel(this, "", "split");
    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(10, 0, 10, 0);
    splitRow->addWidget(split);

    m_stackdWidget = new QStackedWidget(this);
    m_stackdWidget->setObjectName(QStringLiteral("m_stackdWidget"));

    // The audio tab.
    auto* audio = new KQ_Common_QssWidget;
    audio->setObjectName(QStringLiteral("m_wAudio"));
    m_titleMicCheck = namedTypedLabel(audio, "m_titleMicCheck", "title");
    m_micCmBoxTitle = newLabel(audio, "m_micCmBoxTitle");
    m_micDeviceCmbox = newCombo(audio, "m_micDeviceCmbox");
    m_micTipsIcon = newLabel(audio, "m_micTipsIcon");
    m_micTips = newLabel(audio, "m_micTips");
    // A translated result may be longer than the column under the combo box: it wraps there,
    // as the speaker's does.
    m_micTips->setWordWrap(true);
    m_micBtnTitle = newLabel(audio, "m_micBtnTitle");
    m_micBtnTitle->setWordWrap(true);
    m_micVolumeLb = newLabel(audio, "m_micVolumeLb");
    m_titleSpeakerCheck = namedTypedLabel(audio, "m_titleSpeakerCheck", "title");
    m_speakerCmBoxTitle = newLabel(audio, "m_speakerCmBoxTitle");
    m_speakerDeviceCmbox = newCombo(audio, "m_speakerDeviceCmbox");
    m_speakerTipsIcon = newLabel(audio, "m_speakerTipsIcon");
    m_speakerTips = newLabel(audio, "m_speakerTips");
    m_speakerTips->setWordWrap(true);
    m_speakerBtnTitle = newLabel(audio, "m_speakerBtnTitle");
    m_speakerBtnTitle->setWordWrap(true);
    m_btnSpeaker = newButton(audio, "m_btnSpeaker");
    // A label inside the button carries the picture, because QLabel can play a QMovie and
    // QPushButton cannot. Presses on the label go on to the button.
    m_speakerIcon = new QLabel(m_btnSpeaker);
    m_speakerIcon->setAlignment(Qt::AlignCenter);
    m_speakerIcon->setPixmap(QPixmap(QStringLiteral(":/image/setting/r-detect-voice-speaker-icon.png")));
    auto* speakerIconLayout = new QHBoxLayout(m_btnSpeaker);
    speakerIconLayout->setContentsMargins(0, 0, 0, 0);
    speakerIconLayout->addWidget(m_speakerIcon);
    m_speakerMovie = new QMovie(QStringLiteral(":/image/setting/r-detect-voice-speaker-gif.gif"), QByteArray(), this);

    QVBoxLayout* audioLayout = tabLayout(audio);
    audioLayout->addLayout(deviceBlock(m_titleMicCheck, m_micCmBoxTitle, m_micDeviceCmbox, resultRow(m_micTipsIcon, m_micTips),
                                       m_micVolumeLb, m_micBtnTitle));
    auto* audioSplit = new QHBoxLayout;
    audioSplit->setContentsMargins(0, 18, 20, 18);
    audioSplit->addWidget(namedTypedLabel(audio, "", "split"));
    audioLayout->addLayout(audioSplit);
    audioLayout->addLayout(deviceBlock(m_titleSpeakerCheck, m_speakerCmBoxTitle, m_speakerDeviceCmbox,
                                       resultRow(m_speakerTipsIcon, m_speakerTips), m_btnSpeaker, m_speakerBtnTitle));
    audioLayout->addStretch(1);

    // The video tab.
    auto* video = new KQ_Common_QssWidget;
    video->setObjectName(QStringLiteral("m_wVideo"));
    m_titleCamera = namedTypedLabel(video, "m_titleCamera", "title");
    m_cameraDevice = newCombo(video, "m_cameraDevice");
    // A widget of its own, since its native window id is handed to the media service for the
    // preview.
    m_wVideoDispaly = new KQ_Common_QssWidget(video);
    m_wVideoDispaly->setObjectName(QStringLiteral("m_wVideoDispaly"));
    m_imgHDQuality = namedRadio(video, "m_imgHDQuality");
    m_imgQuality = namedRadio(video, "m_imgQuality");
    m_imgFluency = namedRadio(video, "m_imgFluency");
    m_cameraTipsIcon = newLabel(video, "m_cameraTipsIcon");
    m_cameraTips = newLabel(video, "m_cameraTips");
    QVBoxLayout* videoLayout = tabLayout(video);
    videoLayout->addWidget(m_titleCamera);
    videoLayout->addSpacing(10);
    videoLayout->addWidget(m_cameraDevice);
    videoLayout->addSpacing(9);
    auto* grades = new QVBoxLayout;
    grades->setContentsMargins(20, 0, 0, 0);
    grades->setSpacing(0);
    grades->addWidget(m_imgHDQuality);
    grades->addSpacing(12);
    grades->addWidget(m_imgQuality);
    grades->addSpacing(12);
    grades->addWidget(m_imgFluency);
    grades->addStretch(1);
    auto* previewRow = new QHBoxLayout;
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->setSpacing(0);
    previewRow->addWidget(m_wVideoDispaly);
    previewRow->addLayout(grades);
    previewRow->addStretch(1);
    videoLayout->addLayout(previewRow);
    videoLayout->addSpacing(22);
    videoLayout->addLayout(resultRow(m_cameraTipsIcon, m_cameraTips));
    videoLayout->addStretch(1);

    m_stackdWidget->addWidget(audio);
    m_stackdWidget->addWidget(video);
    m_stackdWidget->setCurrentIndex(0);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(tabStrip);
    main->addLayout(splitRow);
    main->addWidget(m_stackdWidget, 1);

    connect(m_tabGroup, &QButtonGroup::idClicked, this, &KQ_Setting_WMedia::slotCurrentWidget);
    // textActivated comes only from a choice by the user, so filling the boxes and setting the
    // current index in loadDevices opens no device and writes no setting.
    connect(m_micDeviceCmbox, &QComboBox::textActivated, this, &KQ_Setting_WMedia::slotCheckMic);
    connect(m_speakerDeviceCmbox, &QComboBox::textActivated, this, &KQ_Setting_WMedia::slotCheckSpeadker);
    connect(m_cameraDevice, &QComboBox::textActivated, this, &KQ_Setting_WMedia::slotCheckCamera);
    // clicked, unlike toggled, is not emitted by setChecked, so restoring the stored grade does
    // not write it back.
    for (QRadioButton* grade : {m_imgQuality, m_imgFluency, m_imgHDQuality})
        connect(grade, &QRadioButton::clicked, this, &KQ_Setting_WMedia::slotVedioquality);
    connect(m_btnSpeaker, &QPushButton::clicked, this, &KQ_Setting_WMedia::slotTestSpeaker);
}

void KQ_Setting_WMedia::loadDevices()
{
    // 1. Flags clear, the meter's timer running for the page's life, image 0.
    m_speakerTesting = false;
    m_cameraPreviewing = false;
    m_levelTimerId = startTimer(kLevelIntervalMs);
    // Image i stands for level i + 1, which is why timerEvent subtracts 1 before it calls
    // showLevel.
    static const char* const kLevels[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    for (const char* level : kLevels)
        m_levelImages << QStringLiteral(":/image/setting/r-detect-voice-mic-%1.png").arg(QLatin1String(level));
    showLevel(0);

    // 2. The devices, once.
    m_callService = XS_CallFactory::getService();
    // If the service or its media object is missing, the three lists stay empty and the code below
    // treats them like a computer with no devices.
    if (m_callService) {
        m_media = m_callService->getMedia();
        if (m_media) {
            m_microphones = m_media->getMicrophones();
            m_speakers = m_media->getSpeakers();
            m_cameras = m_media->getCameras();
        }
    }

    // 3. What was stored.
    QString storedMic;
    QString storedSpeaker;
    QString storedCamera;
    // Stays -1 without a settings object, which matches no case of the switch and so picks the
    // default grade.
    int storedGrade = -1;
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (setting) {
        storedMic = setting->getMic();
        storedSpeaker = setting->getSpeaker();
        storedCamera = setting->getCamera();
        storedGrade = setting->getVideoGrade();
    }

    // 4.-6. The combo boxes; a stored device no longer present leaves the first entry current.
    m_micDeviceCmbox->clear();
    // An empty name makes the check show its failure text at once. With devices present nothing is
    // checked here; that waits until the page is shown.
    if (m_microphones.isEmpty()) {
        slotCheckMic(QString());
    } else {
        m_micDeviceCmbox->addItems(m_microphones);
        if (const int at = m_micDeviceCmbox->findText(storedMic); at >= 0)
            m_micDeviceCmbox->setCurrentIndex(at);
    }
    m_speakerDeviceCmbox->clear();
    if (m_speakers.isEmpty()) {
        slotCheckSpeadker(QString());
    } else {
        m_speakerDeviceCmbox->addItems(m_speakers);
        if (const int at = m_speakerDeviceCmbox->findText(storedSpeaker); at >= 0)
            m_speakerDeviceCmbox->setCurrentIndex(at);
    }
    m_cameraDevice->clear();
    if (m_cameras.isEmpty()) {
        slotCheckCamera(QString());
    } else {
        // The box holds the map's values, the names, and the stored choice is a name too;
        // slotCheckCamera finds the id again from the name.
        for (auto it = m_cameras.cbegin(); it != m_cameras.cend(); ++it)
            m_cameraDevice->addItem(it.value());
        if (const int at = m_cameraDevice->findText(storedCamera); at >= 0)
            m_cameraDevice->setCurrentIndex(at);
    }

    // 7. The grade; without a stored one the service gets the smoothest grade, and nothing is
    // written.
    for (QRadioButton* grade : {m_imgFluency, m_imgQuality, m_imgHDQuality}) {
        // An auto-exclusive radio button that is checked ignores setChecked(false), so the rule is
        // lifted while all three are cleared.
        grade->setAutoExclusive(false);
        grade->setChecked(false);
        grade->setAutoExclusive(true);
    }
    switch (storedGrade) {
    case 4: m_imgFluency->setChecked(true); break;
    case 10: m_imgQuality->setChecked(true); break;
    case 14: m_imgHDQuality->setChecked(true); break;
    default:
        // Reached for -1 and for any other number without a case. Only this branch sends a grade
        // to the service; for the three listed grades just the button is checked.
        m_imgFluency->setChecked(true);
        if (m_callService)
            m_callService->setVideoGrade(4);
        break;
    }

    // 8. The speaker test's timer.
    m_speakerTestTimer = new QTimer(this);
    m_speakerTestTimer->setObjectName(QStringLiteral("m_speakerTestTimer"));
    m_speakerTestTimer->setSingleShot(true);
    m_speakerTestTimer->setInterval(kSpeakerTestMs);
    // The timer calls the same toggle as the button. When it fires the flag is set, so the call
    // ends the test.
    connect(m_speakerTestTimer, &QTimer::timeout, this, &KQ_Setting_WMedia::slotTestSpeaker);
}

void KQ_Setting_WMedia::showLevel(int index)
{
    m_levelImage = index;
    // value() returns an empty path for an index outside the list, where operator[] would be an
    // error, and the label then shows no picture.
    m_micVolumeLb->setPixmap(QPixmap(m_levelImages.value(index)));
}

void KQ_Setting_WMedia::showResult(QLabel* text, QLabel* icon, bool success, const QString& successText)
{
    // A failure always has the same text, so callers pass no success text for it. Changing the
    // dynamic properties below does not restyle the labels by itself; the callers end with
    // repolishWidget for that.
    text->setText(success ? successText : tr("检测失败，请检测设备是否运行正常"));
    text->setProperty("checkTip", success ? QStringLiteral("success") : QStringLiteral("fail"));
    icon->setProperty("iconCheck", success ? QStringLiteral("work") : QStringLiteral("fail"));
}

void KQ_Setting_WMedia::slotCurrentWidget(int tab)
{
    m_stackdWidget->setCurrentIndex(tab);
    if (tab == 0) {
        // An empty box keeps the result that loadDevices left there. Otherwise the check runs
        // again each time the tab is opened, even for an unchanged device, because leaving the
        // page stops the tests.
        if (m_micDeviceCmbox->count() > 0)
            slotCheckMic(m_micDeviceCmbox->currentText());
        if (m_speakerDeviceCmbox->count() > 0)
            slotCheckSpeadker(m_speakerDeviceCmbox->currentText());
        // The preview is visible only on the video tab, so the switch to audio ends it.
        slotStopCameraPreview();
    } else if (tab == 1) {
        if (m_cameraDevice->count() > 0)
            slotCheckCamera(m_cameraDevice->currentText());
    }
}

void KQ_Setting_WMedia::slotCheckMic(QString name)
{
    // 1 stands for failure and is the starting value, so an empty name goes straight to the
    // failure text. 0 is success; any other result leaves the labels and the stored device
    // unchanged.
    int result = 1;
    if (!name.isEmpty()) {
        if (!m_media)
            return;
        result = m_media->selectMicrophone(getAppDataDirPath() + QStringLiteral("/testMic"), name);
    }
    if (result == 0) {
        showResult(m_micTips, m_micTipsIcon, true, tr("检测成功，您可以正常通话"));
        // Stored only after result 0, so a microphone that fails does not replace the stored one.
        if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
            setting->setMic(name);
    } else if (result == 1) {
        showResult(m_micTips, m_micTipsIcon, false, QString());
    }
    repolishWidget(this);
}

void KQ_Setting_WMedia::slotCheckSpeadker(QString name)
{
    if (!m_callService)
        return;
    if (!name.isEmpty()) {
        // The text follows from having a name; selectSpeaker comes after it and its outcome is not
        // used. Whether the device can be heard is left to slotTestSpeaker.
        showResult(m_speakerTips, m_speakerTipsIcon, true, tr("检测成功，您可以正常通话"));
        if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
            setting->setSpeaker(name);
        if (m_media)
            m_media->selectSpeaker(QString(), name);
    } else {
        showResult(m_speakerTips, m_speakerTipsIcon, false, QString());
    }
    repolishWidget(this);
}

void KQ_Setting_WMedia::slotCheckCamera(QString name)
{
    const QString id = m_cameras.key(name);
    int result = 1;
    if (!name.isEmpty()) {
        // The camera is a method of the media object: without one there is nothing to test.
        if (!m_callService || !m_media)
            return;
        result = m_media->selectCamera(id);
        // The preview starts only after the camera was selected, and its result replaces the first
        // one, so both calls must return 0 for the success text.
        if (result == 0) {
            result = m_media->startCameraPreview(id, m_wVideoDispaly->winId());
            // Set even when the start fails, so that slotStopCameraPreview still asks the service
            // to stop.
            m_cameraPreviewing = true;
        }
    }
    if (result == 0) {
        showResult(m_cameraTips, m_cameraTipsIcon, true, tr("视频组件启动成功"));
        if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
            setting->setCamera(name);
    } else if (result == 1) {
        showResult(m_cameraTips, m_cameraTipsIcon, false, QString());
    }
    repolishWidget(this);
}

void KQ_Setting_WMedia::slotVedioquality()
{
    int grade = 0;
    // sender() tells which of the three buttons was clicked, as they share this slot; a direct
    // call from elsewhere matches no button and returns without a change.
    if (sender() == m_imgFluency)
        grade = 4;
    else if (sender() == m_imgQuality)
        grade = 10;
    else if (sender() == m_imgHDQuality)
        grade = 14;
    else
        return;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotSetVideoGrade(grade);
    if (m_callService)
        m_callService->setVideoGrade(grade);
}

void KQ_Setting_WMedia::slotTestSpeaker()
{
    // One slot starts and ends the test: the flag is flipped first, then its new value picks the
    // branch. A second click and the timer both come here with the flag set and stop the sound.
    m_speakerTesting = !m_speakerTesting;
    const QString dataDir = getAppDataDirPath();
    const QString soundFile = dataDir + QStringLiteral("/ring/Ring.wav");
    const QString micTestFile = dataDir + QStringLiteral("/testMic");
    if (!m_media)
        return;
    if (m_speakerTesting) {
        // Microphone and speaker tests take turns; the else branch restarts the microphone with
        // the device then chosen.
        m_media->stopMicrophoneTest();
        m_media->selectSpeaker(soundFile, m_speakerDeviceCmbox->currentText());
        m_speakerIcon->setMovie(m_speakerMovie);
        m_speakerMovie->start();
        m_speakerTestTimer->start(kSpeakerTestMs);
    } else {
        // After an early click the timer is still running; left alone it would fire later and
        // toggle the test on again.
        m_speakerTestTimer->stop();
        m_speakerMovie->stop();
        m_speakerIcon->setPixmap(QPixmap(QStringLiteral(":/image/setting/r-detect-voice-speaker-icon.png")));
        m_media->stopSpeakerTest();
        m_media->selectMicrophone(micTestFile, m_micDeviceCmbox->currentText());
    }
}

void KQ_Setting_WMedia::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_levelTimerId) {
        // The meter rests at image 0 while the speaker plays and while a call has disabled the
        // page.
        if (m_speakerTesting || !isEnabled()) {
            showLevel(0);
        } else {
            // Level 7 shows image 6. A value outside 1 to 10 keeps the last image; without a media
            // object the level counts as 1, which is image 0.
            const int level = m_media ? m_media->getMicLevel() : 1;
            if (level >= 1 && level <= m_levelImages.size())
                showLevel(level - 1);
        }
    }
    KQ_Common_QssWidget::timerEvent(event);
}

void KQ_Setting_WMedia::showEvent(QShowEvent* event)
{
    KQ_Common_QssWidget::showEvent(event);
    // A page disabled by a call must not open the devices when it is shown. Otherwise the checks
    // of the current tab start again after hideEvent stopped them.
    if (isEnabled())
        slotCurrentWidget(m_stackdWidget->currentIndex());
}

void KQ_Setting_WMedia::hideEvent(QHideEvent* event)
{
    // Runs when the user turns to another page or the window closes, so that the tests do not go
    // on behind a hidden page.
    stopTests();
    KQ_Common_QssWidget::hideEvent(event);
}

void KQ_Setting_WMedia::stopTests()
{
    if (!m_media)
        return;
    slotStopCameraPreview();
    // slotTestSpeaker stopped the microphone when it started the sound, so each branch has only
    // its own test to end.
    if (m_speakerTesting) {
        // The speaker test ends as if its time ran out, but without restarting the microphone.
        m_speakerTesting = false;
        m_speakerTestTimer->stop();
        m_speakerMovie->stop();
        m_speakerIcon->setPixmap(QPixmap(QStringLiteral(":/image/setting/r-detect-voice-speaker-icon.png")));
        m_media->stopSpeakerTest();
    } else {
        // The speaker flag stays clear, so the meter works again when the page comes back.
        m_media->stopMicrophoneTest();
    }
}

void KQ_Setting_WMedia::setCallActive(bool active)
{
    // false ends the tests for a call, true resumes them on the tab that is showing. The caller
    // has to enable the page first, or the second branch does nothing.
    if (!active)
        stopTests();
    else if (isEnabled())
        slotCurrentWidget(m_stackdWidget->currentIndex());
}

void KQ_Setting_WMedia::slotStopCameraPreview()
{
    // The flag makes repeated calls harmless, which matters because both the tab switch and
    // stopTests come here whether or not a preview is running.
    if (m_media && m_cameraPreviewing) {
        m_media->stopCameraPreview();
        m_cameraPreviewing = false;
    }
}
