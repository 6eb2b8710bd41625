#pragma once

#include "kq_common_qsswidget.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QPoint>
#include <QString>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class KQ_Common_WStatusIcon;
class KQ_Mainframe_SignatureInputBox;

// The personal header at the top of the main window: own avatar, name, presence state with its
// menu, and the personal signature edited in place. It keeps the settings and the presence
// service in step: an edited signature is stored, and uploaded when it differs from the
// published one; the avatar, name and signature the presence service publishes are shown and
// stored.
class KQ_MainFrame_WPersonInfo : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_MainFrame_WPersonInfo(QWidget* parent = nullptr);
    ~KQ_MainFrame_WPersonInfo() override;

    // The default avatar of an account (the 60-px card size).
    static QString defaultAvatarPathFor(const QString& account);
    // Avatar, signature and name of an own presence record.
    void applyMyPresData(const XS_PresMyData& data);

signals:
    void sigMove(QPoint offset);
    void sigTriggered(QAction* action);

public slots:
    void slotClickMenuButton();
    void slotEnterPressed();
    void slotStautsChange(QAction* action);
    void slotUiStautsChanged(int state);
    void slotSignatureChange(QString signature);
    void slotChangeSignature();
    void slotPresMyInfoChanged(XS_PresMyData data);
    void slotshowMyInfo();
    void slotAvatarChanged(QString path);
    void slotUpdateMyInfo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUi();
    void initConnections();
    void loadMyInfo();
    void showName(const QString& name);
    void showAvatar(const QString& path, bool round);
    void fillMyContactData();

    XS_ContactData m_myContactData;
    XS_PresMyPresenceSP m_myPresence;
    QLabel* m_nameLab;
    QPushButton* m_headPictureBtn;
    KQ_Common_WStatusIcon* m_statusIcon;
    KQ_Mainframe_SignatureInputBox* m_personWrite;
    QPushButton* m_statBtn;
    QHBoxLayout* m_mainLayout;
    QVBoxLayout* m_rightColumn;
    QVBoxLayout* m_nameBlock;
    QHBoxLayout* m_nameRow;
    QHBoxLayout* m_stateRow;
    QHBoxLayout* m_signatureRow;
    QMenu* m_stateMenu;
    QAction* m_isOnLineAction;
    QAction* m_isAwayAction;
    QAction* m_isBusyAction;
    QAction* m_isOffLineAction;
    QPoint m_lastDragPoint;
    QString m_fullName;
};
