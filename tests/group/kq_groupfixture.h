#pragma once

#include "kq_contactmodelworld.h"
#include "kq_platform_soundoutput.h"

#include <QJsonArray>
#include <QStringList>

#include <functional>

class KQ_EtpContact_WEtpContact;
class QAction;
class QDialog;
class QMenu;
class QWidget;

// Ground for the group tests: a world of groups, the accounts in it, answers for the modal
// dialogs and menus the group windows run, and a silent sound output that counts.
namespace KqGroupFixture {

using KqContactWorld::Me;
inline const QString Bob = QStringLiteral("+375291000002");
inline const QString Carol = QStringLiteral("+375291000003");
inline const QString Dan = QStringLiteral("+375291000004");
inline const QString Eve = QStringLiteral("+375291000005");
inline const QString Fay = QStringLiteral("+375291000006");

// The people above; Bob is a personal contact of Me (group "Friends"). Groups:
// G1 "Team" (Me owns; Bob, Dan joined, Carol invited), G2 "Open" (Bob owns; Me, Eve),
// G3 "Closed" (Carol owns, policy 2; Me not a member), G4 "Verify" (Carol owns, policy 0).
QByteArray standardWorld(const QJsonArray& extraGroups = {}, const QJsonArray& presence = {});
// Starts the services on the world and signs Me in; false on failure.
bool start(const QByteArray& world);

// Answers every modal dialog run through the group windows with `answer`, keeping the texts
// of its labels; clears itself on destruction.
class DialogAnswers
{
public:
    explicit DialogAnswers(int answer = 1);
    ~DialogAnswers();
    void setAnswer(int answer) { m_answer = answer; }
    // Called with the dialog before it is answered (to type into it).
    std::function<void(QDialog*)> onDialog;
    QStringList texts;
    int count = 0;

private:
    int m_answer;
};

// Answers every menu run through the group windows: keeps the visible entries' texts ("-" for a
// separator, submenus as "title>" and their entries as ">entry", disabled entries in
// brackets) and triggers the entry whose text is `choose` (nothing when empty).
class MenuAnswers
{
public:
    explicit MenuAnswers(const QString& choose = QString());
    ~MenuAnswers();
    QString choose;
    QStringList entries;
    int count = 0;
};

class CountingSound : public KQ_Platform_SoundOutput
{
public:
    CountingSound();
    ~CountingSound() override;
    bool play(const QString& wavFile) override;
    QStringList played;
};

// Chooses the people (by account) in the picker's chosen table and accepts the picker.
void pick(KQ_EtpContact_WEtpContact* picker, const QStringList& accounts);

// Every top-level widget of the type that is visible.
template <typename T>
QList<T*> visibleWindows();

} // namespace KqGroupFixture

#include <QApplication>

template <typename T>
QList<T*> KqGroupFixture::visibleWindows()
{
    QList<T*> out;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* typed = qobject_cast<T*>(widget); typed && typed->isVisible())
            out.append(typed);
    return out;
}
