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
    QStringList texts;
    // Accept the dialogs instead of rejecting them.
    bool acceptDialogs = false;

private:
    void poll();
    QTimer m_timer;
};
