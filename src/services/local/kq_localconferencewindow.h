#pragma once

#include "zelq.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The plain window of the conference-window module for one running conference (or one call
// handed over to a meeting): its subject, the people in it and their state, leaving it and, for
// its chair, ending it. It follows the conference and closes itself when the user is no longer in it.
class KQ_LocalConferenceWindow : public QWidget
{
    Q_OBJECT
public:
    // confId may be empty for a call that is no conference call; callId may be ZELQ_INVALID_ID.
    KQ_LocalConferenceWindow(const QString& confId, ZELQ_ULONG callId, QWidget* parent = nullptr);
    ~KQ_LocalConferenceWindow() override;

    QString confId() const { return m_confId; }
    ZELQ_ULONG callId() const { return m_callId; }

    // Reads the conference and the call again.
    void refresh();
    // Puts the window beside the chat window of its conference, or the main window.
    void placeByItsWindow();

private slots:
    void slotLeave();
    void slotEnd();
    void slotParticipantState(const QString& confId, const QString& account, int state);
    void slotConferenceState(const QString& confId, int state);
    void slotConferenceLeft(const QString& confId);

private:
    QString m_confId;
    ZELQ_ULONG m_callId;
    QLabel* m_subject;
    QListWidget* m_people;
    QPushButton* m_leave;
    QPushButton* m_end;
};
