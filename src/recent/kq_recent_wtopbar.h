#pragma once

#include "imparam.h"
#include "kq_common_qsswidget.h"
#include "kq_model_etpcontactdata.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class KQ_EtpContact_WEtpContact;
class KQ_MenuRecent;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

// The head of the recent page: the title, "+" that starts a conversation with people picked from
// the enterprise directory (one person: a one-to-one chat; several: a new multi-party chat with a
// subject), and the more-menu with the two list commands.
class KQ_Recent_WTopBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Recent_WTopBar(QWidget* parent = nullptr);
    ~KQ_Recent_WTopBar() override;

    // Asks for a subject and creates a multi-party chat with the members, then opens it; the chat
    // id, empty when there is no IM service or no chat was made (the user is told why: more than
    // IMMultiParam::MostMembers chosen, before the subject is asked, too few who take instant
    // messages, or the service's failure).
    QString startMultiChat(const QStringList& names, const QStringList& members);
    // The subject when the user gives none: "A" and "A B" for one and two names, otherwise the
    // first two names and "..." before the last ("A B...D").
    static QString defaultSubject(const QStringList& names);
    // Opens what the chosen people ask for: nothing, a one-to-one chat, or a new multi-party chat.
    void openChosen(const QList<KQ_Model_EtpContactData>& chosen);

    // The picker of the last "+" click; null before the first.
    KQ_EtpContact_WEtpContact* picker() const;
    KQ_MenuRecent* moreMenu() const { return m_menuRecent; }

signals:
    void sigClickMenu(int command);
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotAddButton();
    void slotMenuButton();
    void slotEtpDialogAccept();

private:
    void tell(const QString& text);

    QLabel* m_textLabel;
    QSpacerItem* m_spacer;
    QPushButton* m_addButton;
    QPushButton* m_menuButton;
    QHBoxLayout* m_layout;
    KQ_MenuRecent* m_menuRecent;
    QPointer<KQ_EtpContact_WEtpContact> m_etpContact;
    bool m_missingNumber = false;
};
