#pragma once

#include "kq_common_qsswidget.h"
#include "xs_contact.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;
class QTextEdit;
class KQ_Setting_WPotoEdit;

// What the two personal pages share: the own record, the account label elided to its width with
// the whole number as tool tip, the avatar with its edit button (one editor at a time), and the
// signature stored when its field loses the focus.
class KQ_Setting_WPersonalBase : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WPersonalBase(QWidget* parent = nullptr);
    ~KQ_Setting_WPersonalBase() override;

    KQ_Setting_WPotoEdit* avatarEditor() const;
    QString elidedAccount() const;

public slots:
    void slotAvatarEditor();
    void slotAvatarChanged(QString path);
    void slotAvatarEditorDestroyed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The own record and the default avatar; the account label, avatar label, edit button and
    // signature field are made here (the pages lay them out).
    void makeCommonWidgets();
    // The avatar box: the picture with the edit button over its lower right corner.
    QLayout* avatarBox();
    // The width that shows the whole account number, within the widest the sheet lets the account
    // label be (a column of values is made at least this wide: the label's own hint is only as
    // wide as the text it was last elided to).
    int wholeAccountWidth() const;
    // Fills the account, signature and avatar and connects the settings model's signals;
    // background: the card page's ring behind a stored avatar.
    void loadCommon(bool background);

    XS_ContactData m_ownRecord;
    QPixmap m_defaultAvatar;
    QString m_elidedAccount;
    QPointer<KQ_Setting_WPotoEdit> m_avatarEditor;
    QLabel* m_accountLabel = nullptr;
    QLabel* m_avatarShow = nullptr;
    QPushButton* m_avatarEdit = nullptr;
    QTextEdit* m_signatureEdit = nullptr;
};
