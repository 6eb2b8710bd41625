#pragma once

#include "kq_common_qssdialog.h"
#include "xs_login.h"

#include <QString>

class QLabel;
class QPushButton;
class QShortcut;
class KQ_COMMON_LineEdit;
class KQ_Setting_WPswTips;

// The password change of the signed-in user: the new password is checked against the rules while
// typed (the broken rule in a bubble, the strength by character classes), the login service
// changes it, and its result code is reported in a small box. No password text is ever logged.
class KQ_Setting_WChangePsw : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WChangePsw(QWidget* parent = nullptr);
    ~KQ_Setting_WChangePsw() override;

    // Draws attention to the window: ten normal/changed cycles 50 ms apart; a running flicker is
    // only prolonged.
    void startFlicker();

    // The number of character classes (digit, lower, upper, special) of a password, 0 to 4.
    static int characterClasses(const QString& text);

    bool isMatchOk() const;
    bool isStrengthOk() const;
    KQ_Setting_WPswTips* tips() const;

public slots:
    void slotCkPswstrength(QString text);
    void slotComparePsw(QString text);
    void slotOldPswChanged(QString text);
    void slotCkOldPsw();
    int slotCkPswRule(QString text);
    void slotCkPswInvalid();
    void slotChangePsw();
    void slotModPwdRst(ZELQ_ULONG result);
    void slotshortcutactive();
    void slotShowNormal();
    void slotShowChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The new password's rules and the confirmation, checked again with the texts as they stand;
    // OK follows. True when both hold.
    bool rulesHold();
    void initUi();
    void loadOwnAccount();
    void setStrength(const char* type, const QString& text);
    void showPrompt(const QString& text);
    void setStatus(const char* status);

    XS_LoginServiceSP m_loginService;
    KQ_COMMON_LineEdit* m_oldEdit = nullptr;
    KQ_COMMON_LineEdit* m_newEdit = nullptr;
    KQ_COMMON_LineEdit* m_confirmEdit = nullptr;
    QLabel* m_strengthLabel = nullptr;
    QLabel* m_matchLabel = nullptr;
    QPushButton* m_minBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_sureBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QShortcut* m_returnShortcut = nullptr;
    KQ_Setting_WPswTips* m_tips = nullptr;
    bool m_matchOk = false;
    bool m_strengthOk = false;
    QString m_account;
    QString m_serviceNumber;
    QString m_reversedAccount;
    QString m_reversedServiceNumber;
    int m_flickerCount = 0;
};
