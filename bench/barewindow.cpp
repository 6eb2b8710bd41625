// A bare Qt Widgets window, built with the client's flags and linked with Qt Widgets alone: what
// the start-up benchmark measures the client against. It shows one empty window and waits.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(380, 300);
    window.show();
    return app.exec();
}
