#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

// The application object, one per process. It remembers the conference link given on the
// command line (the first argument that begins with "meeting:", case-sensitive) for the main
// window, and on destruction gives up the single-instance lock.
class KQ_Application : public QApplication
{
    Q_OBJECT
public:
    KQ_Application(int& argc, char** argv);
    ~KQ_Application() override;

    // The remembered conference link; empty when there is none.
    QString getMeetingArg() const;

    // The first of arguments that begins with "meeting:" (case-sensitive); empty when none.
    static QString meetingArgOf(const QStringList& arguments);

signals:
    // Connected to the main window; nothing in the client raises it.
    void sigNewMeeting(QString link);

private:
    QString m_meetingArg;
};
