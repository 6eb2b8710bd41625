#pragma once

#include "kq_common_menu.h"

#include <QString>

class KQ_Common_Action;

// Base of the contact tab's context menus whose entries carry their command in the dynamic
// property "actionValue": a click on any entry is reported as sigActionTriggered(value), and the
// tree or the row that opened the menu acts on the value.
class KQ_Contact_ValueMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Contact_ValueMenu(QWidget* parent = nullptr);
    ~KQ_Contact_ValueMenu() override;

    // The entry carrying the value; null when the menu has none.
    KQ_Common_Action* actionOfValue(int value) const;

    // Sets the entry's text so that an "&" in a name typed by the user shows as typed instead
    // of marking a shortcut; the full text stays as given.
    static void setLiteralText(KQ_Common_Action* action, const QString& text);

    // The operator edition ("RCS/rcsVersion"); off without the settings model.
    static bool isRcsEdition();

signals:
    void sigActionTriggered(int value);

protected:
    // The six entries that reach people: chat, call, video call, data sharing, SMS and e-mail,
    // with their icons and texts and the values first to first + 5, added in that order.
    struct MediaEntries
    {
        KQ_Common_Action* sendMsg;
        KQ_Common_Action* sendCall;
        KQ_Common_Action* videoCall;
        KQ_Common_Action* dataShare;
        KQ_Common_Action* sendSms;
        KQ_Common_Action* sendEmail;
    };
    MediaEntries addMediaEntries(int first);
    static void retranslateMediaEntries(const MediaEntries& entries);

    // A new entry (parent: the menu) with its object name, value and icon (none for an empty
    // path), its triggered() connected to slotActionClicked. Not added to the menu yet.
    KQ_Common_Action* makeValueAction(const char* objectName, int value, const QString& icon = QString());

private slots:
    void slotActionClicked();
};
