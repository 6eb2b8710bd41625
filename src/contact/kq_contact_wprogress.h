#pragma once

#include "kq_common_qssdialog.h"
#include "xs_contact.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QProgressBar;
class KQ_Platform_ChosenFile;
class QTimer;

// Writes the contacts of the chosen groups to a CSV file (the template's title line, then one line
// per contact), shows the progress and closes itself a second after the last line. The lines are
// written a slice at a time (SliceMs of work, then the event loop turns): a book of tens of
// thousands of contacts takes seconds, in which the client keeps answering (a call may ring). What
// the first slice finishes (a few hundred contacts) is written before the constructor returns. The
// file is replaced only when every line was written: a failed export leaves the old file as it was.
class KQ_Contact_WProgress : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WProgress(QStringList groups, QString fileName, QWidget* parent = nullptr);
    ~KQ_Contact_WProgress() override;

    static constexpr int SliceMs = 30;

    // Whether every chosen group was written.
    bool isFinished() const;
    // Whether the export has ended, written or failed.
    bool isDone() const { return m_done; }

private:
    // One group's members still to write, from next on.
    struct Pending
    {
        QString name;
        XS_ContactGroupSP group;
        QList<ZELQ_ULONG> ids;
        qsizetype next = 0;
    };

    void initUi();
    // Opens the file and writes the title line; false when it cannot be written.
    bool start(const QStringList& groups, const QString& path);
    // Writes lines for SliceMs at most; at the end commits the file.
    void writeSlice();
    void finish(bool written);

    QString m_fileName;
    QLabel* m_label = nullptr;
    QProgressBar* m_slider = nullptr;
    QTimer* m_closeTimer = nullptr;
    QTimer* m_sliceTimer = nullptr;
    std::unique_ptr<KQ_Platform_ChosenFile> m_out;
    QList<Pending> m_pending;
    int m_written = 0;
    bool m_isFinished = false;
    bool m_done = false;
};
