#pragma once

#include "kq_common_wcard.h"
#include "imparam.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QSharedPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The card beside a person's row while the pointer rests on it: avatar, name, presence and
// signature, and chat, call, video, data-share and mail buttons. One shared window ("contactCard"),
// driven by name by the rows; it hides 1000 ms after the pointer has left row and card.
class KQ_Contact_WContactCard : public KQ_Common_WCard
{
    Q_OBJECT

public:
    explicit KQ_Contact_WContactCard(QWidget* parent = nullptr);
    ~KQ_Contact_WContactCard() override;

    static QSharedPointer<KQ_Contact_WContactCard> getInstance();

    // Default pictures by the show request's index: 0, 1, anything else.
    static QString defaultAvatar(int index);

signals:
    void sigConContact(QSharedPointer<IMParam> imParam);

public slots:
    void slotShowContactCard(ZELQ_ULONG contactId, int xPos, int yPos, int index);
    void slotShowContactCard(QString serviceNumber, int xPos, int yPos, int index);
    void slotHideContactCard();
    void slotTimerout();
    void slotInitContact(ZELQ_ULONG contactId);
    void slotInitContact(QString serviceNumber);
    void slotTalkBtn();
    void slotTelphoneBtn();
    void slotCameraBtn();
    void slotComputerBtn();
    void slotAtBtn();
    void statusChanged(ZELQ_ULONG dwStatus);
    void slotPresInfoChanged(XS_PresData presData);
    void slotMyPresInfoChanged(XS_PresMyData _myPresInfo);
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    void showName(const QString& displayName);
    void emitRequest(int windowMode, int mediaRequest, bool withNumber);
    void disconnectPresence();

    XS_ContactData record;
    XS_PresContactPresenceSP contactPresence;
    XS_PresMyPresenceSP ownPresence;
    QTimer* hideTimer;
    bool hovered = false;
    bool presenceConnected = false;
    bool ownPresenceConnected = false;
    int avatarIndex = 0;

    QWidget* m_topWidget;
    QLabel* m_headPictureLab;
    QLabel* m_nameLab;
    QLabel* m_statDisLab;
    QLabel* m_baseStatLab;
    QPushButton* m_talkBtn;
    QPushButton* m_telPhoneBtn;
    QPushButton* m_cameraBtn;
    QPushButton* m_computerBtn;
    QPushButton* m_atBtn;
    QFrame* m_HLine;
    QWidget* m_bottomWidget;
    QLabel* m_sigLab;
    QLabel* m_sigDisLab;
};
