#include <QApplication>
#include <QLabel>

// Placeholder entry point until the application core's start-up lands.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Calvrenna"));
    label.resize(320, 120);
    label.show();
    return app.exec();
}
