/*
 * Looks every 5 ms for an active modal dialog, records its label texts and class name, then
 * accepts or rejects it, so code waiting in a dialog's own event loop can go on.
 */
#include "kq_modalwatcher.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

KqModalWatcher::KqModalWatcher(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &KqModalWatcher::poll);
    m_timer.start();
}

void KqModalWatcher::pause(bool paused)
{
    if (paused)
        m_timer.stop();
    else
        m_timer.start();
}

void KqModalWatcher::poll()
{
    // Only a QDialog is answered; a modal widget of another kind stays open.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown.append(label->text());
    texts.append(shown.join(QLatin1Char('\n')));
    classes.append(QString::fromLatin1(dialog->metaObject()->className()));
    if (acceptDialogs)
        dialog->accept();
    else
        dialog->reject();
}
