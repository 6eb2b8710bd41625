// What the client's file dialogs list is never opened nor read for its icon or type: a folder
// holding a file whose read would never end (/proc/kmsg is one) leaves the dialog in the user's
// hands. Watched with inotify, which sees every open and read of a file in the folder.

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kq_common_filedialog.h"
#include "kq_testenv.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names in the folder that something opened or read while the watch lived.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_set = m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isSet() const { return m_set; }

    QStringList opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The folder's own listing has no name.
                if (event->len > 0 && !names.contains(QFile::decodeName(event->name)))
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd = -1;
    bool m_set = false;
};

} // namespace

class TestFileDialogListing : public QObject
{
    Q_OBJECT

private slots:
    void listedByNameAlone_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("save") << "save";
        QTest::newRow("open") << "open";
        QTest::newRow("folder") << "folder";
    }
    void listedByNameAlone()
    {
        QFETCH(QString, dialog);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A file without an extension, whose type only its bytes could tell; one with an
        // extension; a pipe nobody writes to.
        for (const char* name : {"notes", "report.pdf"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4 hello\n") > 0);
        }
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("blocked"))).constData(), 0600), 0);
        OpenWatch watch(folder.path());
        QVERIFY(watch.isSet());

        // Once the dialog lists the folder: every row's type and icon asked for, the rows drawn;
        // then the dialog is closed as the user would.
        bool listed = false;
        QStringList types;
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* model = shown ? shown->findChild<QFileSystemModel*>() : nullptr;
            if (!model)
                return;
            const QModelIndex root = model->index(folder.path());
            // The pipe is a system entry, which the dialogs do not list; the files are.
            listed = QTest::qWaitFor([&] { return model->rowCount(root) == (dialog == QLatin1String("folder") ? 0 : 2); });
            for (const char* name : {"notes", "report.pdf", "blocked"}) {
                const QModelIndex row = model->index(folder.filePath(QLatin1String(name)));
                types << model->data(row.siblingAtColumn(2)).toString();
                model->data(row, Qt::DecorationRole);
            }
            shown->grab();
            shown->reject();
        });
        if (dialog == QLatin1String("save"))
            KQ_Common_FileDialog::saveFileName(QStringLiteral("另存为"), folder.path(), QString());
        else if (dialog == QLatin1String("open"))
            KQ_Common_FileDialog::openFileName(QStringLiteral("选择图片"), folder.path(), QString());
        else
            KQ_Common_FileDialog::folderName(QStringLiteral("选择文件存放路径"), folder.path());
        QVERIFY(listed);
        QCOMPARE(watch.opened(), QStringList());
        if (dialog != QLatin1String("folder"))
            QVERIFY2(types.at(1).contains(QLatin1String("PDF"), Qt::CaseInsensitive), qPrintable(types.join(QLatin1Char('|'))));
    }
};

KQ_TEST_MAIN(TestFileDialogListing)
#include "tst_filedialoglisting.moc"
