#pragma once

#include "imparam.h"
#include "kq_common_wcard.h"
#include "xs_group.h"

#include <QSharedPointer>
#include <QSize>

class QLabel;
class QPushButton;
class QTimer;

// The one hover card of the fixed groups: picture, name, administrator, summary and announcement,
// with chat, group voice, video conference, data sharing and mail. Group rows show it beside the
// main window by name (slotShowGroupCard) and hide it (slotHideGroupCard); it stays while the
// pointer is on it and hides a second after the pointer left.
class KQ_Group_WGroupCard : public KQ_Common_WCard
{
    Q_OBJECT
public:
    static constexpr int HideDelayMs = 1000;

    explicit KQ_Group_WGroupCard(QWidget* parent = nullptr);
    ~KQ_Group_WGroupCard() override;

    static QSharedPointer<KQ_Group_WGroupCard> getInstance();

    XS_GroupInfo groupInfo() const { return m_groupInfo; }
    QTimer* hideTimer() const { return m_hideTimer; }
    QPushButton* videoButton() const { return m_btnVideoCall; }

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotTimerout();
    void slotShowGroupCard(XS_GroupInfo info, int x, int y, QSize size);
    void slotHideGroupCard();
    void slotBtnImTalkClicked();
    void slotBtnAudioCallClicked();
    void slotBtnVideoClicked();
    void slotBtnDataShareClicked();
    void slotBtnSendEmailClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void updateTexts();

    QLabel* m_titlePicLab;
    QLabel* m_groupNameLab;
    QLabel* m_groupAdmLab;
    QLabel* m_groupSummaryLab;
    QLabel* m_groupAnnoLab;
    QLabel* m_labelGroupSum;
    QLabel* m_labelGroupAnno;
    QPushButton* m_btnImTalk;
    QPushButton* m_btnAudioCall;
    QPushButton* m_btnVideoCall;
    QPushButton* m_btnDataShare;
    QPushButton* m_btnSendEmail;
    QPushButton* m_btnLine;
    QTimer* m_hideTimer;
    XS_GroupInfo m_groupInfo;
    bool m_pointerInside;
};
