#pragma once

#include "kq_common_qsswidget.h"
#include "xs_call.h"

#include <QMap>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QMovie;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

// The media page of the settings window: picks and tests the microphone (a continuous level
// test with a ten-step meter), the speaker (a five-second test sound) and the camera (a preview
// in the page) on the call service's media object, and holds the video grade. A device that
// passes its test is stored. Tests run only while the page is shown and enabled; the device
// lists are read once, when the page is built.
class KQ_Setting_WMedia : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WMedia(QWidget* parent = nullptr);
    ~KQ_Setting_WMedia() override;

    // Called by the settings window while this page is shown: false when a call starts (the
    // tests stop), true when it ends (the shown tab's tests start again).
    void setCallActive(bool active);

    // The level meter's timer (200 ms, for the page's life) and the speaker test's (5000 ms).
    int levelTimerId() const { return m_levelTimerId; }
    QTimer* speakerTestTimer() const { return m_speakerTestTimer; }
    bool isSpeakerTesting() const { return m_speakerTesting; }
    bool isCameraPreviewing() const { return m_cameraPreviewing; }
    // Index of the level image m_micVolumeLb shows (0 to 9).
    int levelImage() const { return m_levelImage; }

public slots:
    void slotCheckMic(QString name);
    void slotCheckSpeadker(QString name);
    void slotCheckCamera(QString name);
    void slotVedioquality();
    void slotTestSpeaker();
    void slotCurrentWidget(int tab);
    void slotStopCameraPreview();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildWidgets();
    void loadDevices();
    void showLevel(int index);
    // The shared result display of the three tests.
    void showResult(QLabel* text, QLabel* icon, bool success, const QString& successText);
    void stopTests();

    XS_CallServiceSP m_callService;
    XS_CallMediaSP m_media;
    QStringList m_microphones;
    QStringList m_speakers;
    QMap<QString, QString> m_cameras;
    bool m_speakerTesting = false;
    bool m_cameraPreviewing = false;
    int m_levelTimerId = 0;
    int m_levelImage = 0;
    QStringList m_levelImages;
    QTimer* m_speakerTestTimer = nullptr;
    QMovie* m_speakerMovie = nullptr;

    QButtonGroup* m_tabGroup = nullptr;
    QPushButton* m_btnAudio = nullptr;
    QPushButton* m_btnVideo = nullptr;
    QStackedWidget* m_stackdWidget = nullptr;
    QLabel* m_titleMicCheck = nullptr;
    QLabel* m_micCmBoxTitle = nullptr;
    QComboBox* m_micDeviceCmbox = nullptr;
    QLabel* m_micTipsIcon = nullptr;
    QLabel* m_micTips = nullptr;
    QLabel* m_micBtnTitle = nullptr;
    QLabel* m_micVolumeLb = nullptr;
    QLabel* m_titleSpeakerCheck = nullptr;
    QLabel* m_speakerCmBoxTitle = nullptr;
    QComboBox* m_speakerDeviceCmbox = nullptr;
    QLabel* m_speakerTipsIcon = nullptr;
    QLabel* m_speakerTips = nullptr;
    QLabel* m_speakerBtnTitle = nullptr;
    QPushButton* m_btnSpeaker = nullptr;
    QLabel* m_speakerIcon = nullptr;
    QLabel* m_titleCamera = nullptr;
    QComboBox* m_cameraDevice = nullptr;
    KQ_Common_QssWidget* m_wVideoDispaly = nullptr;
    QRadioButton* m_imgHDQuality = nullptr;
    QRadioButton* m_imgQuality = nullptr;
    QRadioButton* m_imgFluency = nullptr;
    QLabel* m_cameraTipsIcon = nullptr;
    QLabel* m_cameraTips = nullptr;
};
