#pragma once

#include "imparam.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The controller of the fixed chat groups. Created by the composition root right after the
// recent-conversation controller, before the first login builds the main window's pages, and
// registered under "KQ_Group". For now it carries the signals that the composition root routes
// to the chat, contact and history controllers; the group pages, cards and service handling
// come with the group subsystem.
class KQ_Group : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Group(QObject* parent = nullptr);
    ~KQ_Group() override;

    static QSharedPointer<KQ_Group> getInstance();

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigLookPersonInfo(QString serviceNum);
    void sigShowHistory(QString account);
    void sigCreateGroup(QString groupid, bool success);
    void sigCreatetimeOut(QString groupname);
};
