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

bool KQ_Contact_XlsProcess::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                      int timeoutMs)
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
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    for (QStringList cells : KQ_Contact_CsvCodec::parse(QString::fromUtf8(process.readAllStandardOutput()))) {
        for (QString& cell : cells)
            cell = KQ_Contact_CsvCodec::unguardCell(cell);
        rows.append(cells);
    }
    return true;
}
