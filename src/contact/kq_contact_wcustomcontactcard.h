#pragma once

#include "kq_common_wcard.h"
#include "imparam.h"
#include "xs_contact.h"

#include <QSharedPointer>

class QLabel;
class QPushButton;
class QTimer;

// The card of a custom contact, known by its contact id only: avatar, name, a status text and
// audio-call, mail and SMS buttons. One shared window ("customContactCard").
class KQ_Contact_WCustomContactCard : public KQ_Common_WCard
{
    Q_OBJECT

public:
    explicit KQ_Contact_WCustomContactCard(QWidget* parent = nullptr);
    ~KQ_Contact_WCustomContactCard() override;

    static QSharedPointer<KQ_Contact_WCustomContactCard> getInstance();

signals:
    void sigConContact(QSharedPointer<IMParam> imParam);

public slots:
    void slotTimerout();
    void slotShowCustomContactCard(ZELQ_ULONG contactId, int xPos, int yPos);
    void slotHideCustomContactCard();
    void slotBtnAudioCallClicked();
    void slotBtnSendEmailClicked();
    void slotBtnSendSmsClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    XS_ContactData record;
    QTimer* hideTimer;
    bool hovered = false;
    QLabel* m_titlePicLab;
    QLabel* m_userNameLab;
    QLabel* m_userStatePngLab;
    QLabel* m_userStateTextLab;
    QPushButton* m_btnAudioCall;
    QPushButton* m_btnSendEmail;
    QPushButton* m_btnSendSms;
};
