/*
 * Builds the JSON world the group tests start from, and stands in for the user and the sound
 * output while their windows run. The answer objects put a lambda capturing `this` into a static
 * runner when constructed and clear that runner when destroyed. Two of the same kind must
 * therefore not overlap, since the first one destroyed would clear the runner for both. The
 * answers have to be in place before the step that opens a dialog or menu.
 */
#include "kq_groupfixture.h"

#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_model_etpcontactresultmodel.h"
#include "xs_contact.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>

namespace KqGroupFixture {

QByteArray standardWorld(const QJsonArray& extraGroups, const QJsonArray& presence)
{
    using KqContactWorld::chatGroup;
    using KqContactWorld::person;
    const QJsonArray people{person(Bob, "Bob"), person(Carol, "Carol"), person(Dan, "Dan"), person(Eve, "Eve"), person(Fay, "Fay")};
    const QJsonArray contactGroups{QJsonObject{{"name", "Friends"}, {"members", QJsonArray{QJsonObject{{"account", Bob}}}}},
                                   QJsonObject{{"name", "Work"}, {"members", QJsonArray{}}}};
    // A bare account is a joined member; the object form with joinState 1 is an invitation not yet
    // answered, which is how Carol stands in G1.
    QJsonArray groups{chatGroup("G1", "101", "Team", Me, 1, QJsonArray{Bob, QJsonObject{{"account", Carol}, {"joinState", 1}}, Dan}),
                      chatGroup("G2", "102", "Open", Bob, 1, QJsonArray{Me, Eve}),
                      chatGroup("G3", "103", "Closed", Carol, 2, QJsonArray{Dan}),
                      chatGroup("G4", "104", "Verify", Carol, 0, QJsonArray{Dan})};
    for (const QJsonValue& g : extraGroups)
        groups.append(g);
    return KqContactWorld::world(people, contactGroups, presence, groups);
}

bool start(const QByteArray& world)
{
    return !KqContactWorld::start(world).isEmpty();
}

namespace {

QStringList labelTexts(QWidget* widget)
{
    QStringList out;
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            out.append(label->text());
    return out;
}

void listEntries(QMenu* menu, QStringList& out, const QString& prefix)
{
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            out.append(prefix + QStringLiteral("-"));
            continue;
        }
        QString text = action->text();
        if (action->menu())
            text += QLatin1Char('>');
        // The brackets go on after the ">" mark, so a disabled submenu reads "[title>]".
        if (!action->isEnabled())
            text = QLatin1Char('[') + text + QLatin1Char(']');
        out.append(prefix + text);
        // A disabled submenu is listed by its title alone. The prefix is a single ">" at any
        // depth, so deeper levels look like the first.
        if (action->menu() && action->isEnabled())
            listEntries(action->menu(), out, QStringLiteral(">"));
    }
}

QAction* findEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        // A submenu's own title never matches, only entries that end a branch; the search goes
        // depth first and returns the first match.
        if (action->text() == text && !action->menu())
            return action;
        if (action->menu())
            if (QAction* inner = findEntry(action->menu(), text))
                return inner;
    }
    return nullptr;
}

} // namespace

DialogAnswers::DialogAnswers(int answer)
    : m_answer(answer)
{
    KQ_EtpContact_ModalRunner::setDialogRunner([this](QDialog* dialog) {
        ++count;
        texts << labelTexts(dialog);
        if (onDialog)
            onDialog(dialog);
        // setResult does not close the dialog; it makes result() agree with the returned value for
        // callers that read either one.
        dialog->setResult(m_answer);
        return m_answer;
    });
}

DialogAnswers::~DialogAnswers()
{
    KQ_EtpContact_ModalRunner::setDialogRunner({});
}

MenuAnswers::MenuAnswers(const QString& chosen)
    : choose(chosen)
{
    KQ_EtpContact_ModalRunner::setMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
        ++count;
        // Entries describe the latest menu alone, whereas DialogAnswers::texts keeps growing over
        // all dialogs.
        entries.clear();
        listEntries(menu, entries, QString());
        QAction* action = choose.isEmpty() ? nullptr : findEntry(menu, choose);
        // QMenu::exec both triggers the chosen action and returns it, so handlers connected to the
        // action and code using the return value both work here.
        if (action)
            action->trigger();
        return action;
    });
}

MenuAnswers::~MenuAnswers()
{
    KQ_EtpContact_ModalRunner::setMenuRunner({});
}

void pick(KQ_EtpContact_WEtpContact* picker, const QStringList& accounts)
{
    if (!picker)
        return;
    KQ_Model_EtpContactResultModel* model = picker->resultWidget()->resultView()->resultModel();
    for (const QString& account : accounts) {
        XS_ContactEabData entry;
        XS_ContactFactory::getService()->getContactInfo(account, entry.contactData);
        // As a directory entry carries it: the account is the person's service number.
        entry.contactData.number = account;
        entry.contactData.serviceNumber = account;
        if (entry.contactData.mobileNumber.isEmpty())
            entry.contactData.mobileNumber = account;
        model->addPerson(entry);
    }
    // Accepting comes last, when all the people are already in the model.
    picker->accept();
}

CountingSound::CountingSound()
{
    KQ_Platform_SoundOutput::setInstance(this);
}

CountingSound::~CountingSound()
{
    KQ_Platform_SoundOutput::setInstance(nullptr);
}

bool CountingSound::play(const QString& wavFile)
{
    played.append(wavFile);
    return true;
}

} // namespace KqGroupFixture
