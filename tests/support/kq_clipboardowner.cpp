/*
 * Offers bytes on the clipboard from a second process. The constructor writes them to a file in a
 * temporary folder, starts the helper program on that file and waits for its "ready" line; the
 * destructor ends the helper. A step that fails puts its reason in m_failure, and no later step is
 * tried.
 */
#include "kq_clipboardowner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Beside the test programs (tests/bin), or there from a benchmark (bench/).
QString ownerProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& path : {here.filePath(QStringLiteral("kq_clipboardowner")), here.filePath(QStringLiteral("../tests/bin/kq_clipboardowner"))})
        if (QFileInfo(path).isExecutable())
            return QDir::cleanPath(path);
    return QString();
}

} // namespace

KqClipboardOwner::KqClipboardOwner(const QString& format, const QByteArray& bytes)
{
    const QString program = ownerProgram();
    const QString file = m_folder.filePath(QStringLiteral("copy"));
    QFile out(file);
    if (program.isEmpty()) {
        m_failure = QStringLiteral("kq_clipboardowner is not built");
        return;
    }
    if (!m_folder.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        m_failure = QStringLiteral("the copy could not be written for the program");
        return;
    }
    // Closing flushes what is still buffered, so the helper, which opens the file by name, reads
    // the whole copy.
    out.close();
    m_owner.start(program, {format, file});
    // The test's own events go on meanwhile: the clipboard may be this process's until then.
    if (!QTest::qWaitFor([this] { return m_owner.canReadLine() || m_owner.state() == QProcess::NotRunning; }, 20000)
        || m_owner.readLine().trimmed() != "ready")
        m_failure = QStringLiteral("kq_clipboardowner did not take the clipboard: ") + QString::fromLocal8Bit(m_owner.readAllStandardError());
}

KqClipboardOwner::~KqClipboardOwner()
{
    if (m_owner.state() == QProcess::NotRunning)
        return;
    // End of input is the helper's sign to quit; kill is only for one still running 5 s later.
    m_owner.closeWriteChannel();
    if (!m_owner.waitForFinished(5000)) {
        m_owner.kill();
        m_owner.waitForFinished(5000);
    }
}
