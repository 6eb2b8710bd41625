#pragma once

#include "kq_common_qssdialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;

// Writes the contacts of the chosen groups to a CSV file at once (the template's title line, then
// one line per contact), shows the progress for a second and closes itself. The file is replaced
// only when every line was written: a failed export leaves the old file as it was.
class KQ_Contact_WProgress : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WProgress(QStringList groups, QString fileName, QWidget* parent = nullptr);
    ~KQ_Contact_WProgress() override;

    // Whether every chosen group was written.
    bool isFinished() const;

private:
    void initUi();
    void setProgressRange(const QStringList& groups);
    void saveContactDateToCsv(const QStringList& groups, const QString& path);

    QString m_fileName;
    QLabel* m_label = nullptr;
    QProgressBar* m_slider = nullptr;
    bool m_isFinished = false;
};
