#pragma once

#include <QFile>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

// The client's log: one process-wide writer, installed as the Qt message handler, appends every
// debug, warning, critical and fatal message as a time-stamped line to "appui.log" in the data
// directory (created readable by its owner only). There is no rotation: every run appends.
class KQ_Common_WriteLog
{
public:
    virtual ~KQ_Common_WriteLog();

    // Once per process: when a writer exists nothing happens. A non-empty fileName replaces
    // "appui.log". Only when the file opens is the handler installed and the writer kept; after
    // a failure a later init may try again.
    static void init(const QString& fileName = QString());
    // The writer, null before init and after release.
    static QSharedPointer<KQ_Common_WriteLog> getInstance();
    // Drops the writer; the file closes with the last copy. The handler stays installed and
    // drops every message from then on.
    static void release();

    // The Qt message handler: "yy-MM-dd hh:mm:ss Debug:text", "... Warning:text",
    // "... Critical:text", "... Fatal:text"; other types are written as debug. Every message is
    // then passed on to the handler that was there before.
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Full path of the log file.
    QString filePath() const;

private:
    KQ_Common_WriteLog();

    QString m_fileName;
    QFile m_file;
    QTextStream m_stream;
    QMutex m_mutex;
    QtMessageHandler m_previousHandler = nullptr;
};
