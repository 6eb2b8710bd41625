// Another program's copy on the X clipboard, for the tests and benchmarks that paste what a browser
// or a picture viewer copies: "kq_clipboardowner FORMAT FILE" offers the file's bytes under that
// one format (image/png, say), writes "ready" on its output once it owns the clipboard, and serves
// whoever pastes until its input closes.

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kq_clipboardowner FORMAT FILE\n");
        return 2;
    }
    QFile file(args.at(2));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kq_clipboardowner: %s cannot be read\n", qPrintable(args.at(2)));
        return 2;
    }
    auto* data = new QMimeData;
    data->setData(args.at(1), file.readAll());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    if (!clipboard->ownsClipboard()) {
        std::fprintf(stderr, "kq_clipboardowner: the clipboard was not taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Ends when the one who started it closes its input (or ends itself).
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
