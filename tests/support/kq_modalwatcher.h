#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every modal dialog that opens while it lives, keeping the texts of its labels.
class KqModalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit KqModalWatcher(QObject* parent = nullptr);
    // While paused, dialogs are left for the test to answer.
    void pause(bool paused);
    QStringList texts;
    // Accept the dialogs instead of rejecting them.
    bool acceptDialogs = false;
    // The class of each dialog answered, in the same order.
    QStringList classes;

private:
    void poll();
    QTimer m_timer;
};
