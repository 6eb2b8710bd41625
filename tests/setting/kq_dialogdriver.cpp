/*
 * Watches for modal dialogs with a 5 ms timer and answers each one once. The timer also fires
 * inside a dialog's own event loop, so a test can make a blocking call and still have its dialog
 * closed.
 */
#include "kq_dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>

KqDialogDriver::KqDialogDriver(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &KqDialogDriver::poll);
    m_timer.start();
}

void KqDialogDriver::answer(const QString& className, const Answer& answer)
{
    m_answers.insert(className, answer);
}

void KqDialogDriver::click(QDialog* dialog, const char* buttonName)
{
    if (auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(buttonName)))
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

void KqDialogDriver::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    // A QPointer turns null when its dialog is destroyed, so a later dialog at the same address is
    // still taken as new.
    for (const QPointer<QDialog>& seen : std::as_const(m_seen)) {
        if (seen == dialog)
            return;
    }
    m_seen.append(dialog);
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    opened.append(name);
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(dialog))
            shown.append(label->text());
    texts.append(shown.join(QLatin1Char('\n')));
    // value() gives an empty function for an unregistered class, which leads to the reject below.
    const Answer answer = m_answers.value(name);
    if (answer)
        answer(dialog);
    else
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}
