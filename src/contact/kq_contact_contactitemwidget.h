#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QMenu;
class QTimer;
class KQ_Common_Button;
class KQ_Common_Menu;

// One personal contact in the contact tree: avatar, display name, signature and presence dot,
// a call button while the mouse is over the row, and the hover card after the mouse rested on
// the avatar. Double clicks, the call button and the row's menu become chat and call requests
// through the contact controller; deletions and moves go to the tree as signals.
class KQ_Contact_ContactItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    // The row's height (its style sheet holds it to this).
    static constexpr int RowHeight = 52;

    KQ_Contact_ContactItemWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Contact_ContactItemWidget() override;

    // The tree hands the row its index again when the model reports a change of the row.
    void updateFromIndex(const QModelIndex& index);

    QModelIndex index() const { return m_index; }
    XS_ContactData contactData() const { return m_contactData; }
    ZELQ_ULONG contactId() const { return m_contactData.id; }
    XS_ContactSP contact() const { return m_contact; }
    // The mobile, company, home and other numbers that are not empty, in that order.
    QStringList numberList() const;
    // The name the row shows, before eliding.
    QString displayName() const { return m_displayName; }
    // While the row's menu or its call button's menu is open (and what its entries open), the
    // entries act through this widget: the tree does not take it back meanwhile.
    bool isMenuOpen() const { return m_menuOpen; }
    void showHoverControls(bool shown) override;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigDeleteContact(QString groupName, ZELQ_ULONG contactId, QString contactName);
    void sigMoveContact(ZELQ_ULONG contactId, QString oldGroupName, QString newGroupName);

public slots:
    void slotDoubleClicked();
    void slotCallNum(int _type, QString& string);
    void slotCall(QString callnumber);
    void slotDelContactPerson();
    void slotSendFile();
    void slotSendVideoCall();
    void slotLookPersonInfo();
    void slotSendSms();
    void slotCallImMode();
    void slotMoveContactPer(QString groupName);
    void slotSetNickName();
    void slotPresInfoChanged(XS_PresData presData);
    void slotFriendOnlineTone(QString account);
    void slotNetDisconnected();
    void slotAgainConnected();

private slots:
    void slotEnterEvent();
    void slotLeaveEvent();
    void slotTelCall();
    void slotCallAction();
    void slotTimer();
    void slotChangeStatus();
    void slotContentText(QString string);
    void slotRecordMange();
    void slotActionTriggered(int flag);
    void slotUpdateContact(XS_ContactData contactDate, QString groupName);
    void slotSendShareData();
    void slotSendMail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void initUi();
    void initConnections();
    void refreshDisplay();
    void setStatusStyle(int status);
    // Elides the name and the signature to their labels' widths.
    void elideTexts();
    // Keeps the presence object of the row's item and follows its changes (queued).
    void attachPresence();
    // Runs the row's menu at that place, marked open meanwhile (the view keeps the row's widget).
    void runMenu(QMenu* menu, const QPoint& at);
    void emitShowIM(int windowMode, int mediaRequest, int callOrigin, const QString& id, const QString& number,
                    const QString& displayNumber = QString(), bool openSendFile = false);
    // A request raised on the contact controller by name with one text.
    void raiseOnController(const char* signal, const QString& text);

    KQ_Common_Button* m_headPicBtn = nullptr;
    KQ_Common_Menu* m_callMenu = nullptr;
    QLabel* m_isInLineLab = nullptr;
    QLabel* m_psonInfoLab = nullptr;
    QLabel* m_sigInfoLab = nullptr;
    KQ_Common_Button* m_telBtn = nullptr;
    XS_ContactSP m_contact;
    XS_ContactData m_contactData;
    XS_PresData m_presData;
    XS_PresContactPresenceSP m_presence;
    // Follows the row as batches move it; invalid once the row is gone.
    QPersistentModelIndex m_index;
    QTimer* m_hoverTimer = nullptr;
    bool m_noNumbers = false;
    bool m_avatarPressed = false;
    bool m_menuOpen = false;
    int m_avatarIndex = 0;
    QString m_defaultAvatar;
    QString m_displayName;
    QString m_signature;
};
