#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// Answers the modal dialogs of the settings module as they open: each is recorded by class name
// (with its labels' texts) and handed to the answer given for its class, or rejected. Answers
// act from the event loop, never inside the dialog's opening.
class KqDialogDriver : public QObject
{
    Q_OBJECT
public:
    explicit KqDialogDriver(QObject* parent = nullptr);

    using Answer = std::function<void(QDialog*)>;
    void answer(const QString& className, const Answer& answer);

    // Clicks the named button of the dialog (queued).
    static void click(QDialog* dialog, const char* buttonName);

    QStringList opened;   // class names, in order
    QStringList texts;    // the labels of each, joined by "\n"

private:
    void poll();

    QTimer m_timer;
    QHash<QString, Answer> m_answers;
    QList<QPointer<QDialog>> m_seen;
};
