#include "kq_contact_xlsprocess.h"

#include "kq_common_filesystem.h"
#include "kq_contact_csvcodec.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

QString KQ_Contact_XlsProcess::readerPath()
{
    return getAppDirPath() + QStringLiteral("/calvrenna-xlsreader");
}

bool KQ_Contact_XlsProcess::rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output,
                                               QList<QStringList>& rows)
{
    rows.clear();
    if (!endedNormally || exitCode != 0)
        return false;
    for (QStringList cells : KQ_Contact_CsvCodec::parse(QString::fromUtf8(output))) {
        for (QString& cell : cells)
            cell = KQ_Contact_CsvCodec::unguardCell(cell);
        rows.append(cells);
    }
    return true;
}

bool KQ_Contact_XlsProcess::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                      int timeoutMs, QByteArray* readerErrors)
{
    rows.clear();
    const QString reader = readerPath();
    if (!QFileInfo(reader).isExecutable()) {
        qDebug() << "KQ_Contact_XlsProcess::readSheet" << "no reader";
        return false;
    }
    QProcess process;
    process.setProgram(reader);
    process.setArguments({path, sheetName});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!readerErrors)
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (readerErrors)
        *readerErrors = process.readAllStandardError();
    if (!finished) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader ran out of time");
        return false;
    }
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    if (!normal || process.exitCode() != 0)
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader %s %d", normal ? "ended with" : "crashed, signal or code",
                 process.exitCode());
    return rowsOfReaderOutput(normal, process.exitCode(), process.readAllStandardOutput(), rows);
}
