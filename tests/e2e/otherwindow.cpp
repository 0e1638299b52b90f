// A window of another program, to take the focus away from Tovanel on any platform Qt runs on.
// Its title is "e2e-other-client"; it runs until it is ended.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("another program"));
    window.setWindowTitle(QStringLiteral("e2e-other-client"));
    window.resize(300, 100);
    window.show();
    return app.exec();
}
