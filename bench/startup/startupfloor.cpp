// The floor Tovanel's start is measured against: the least a Qt Widgets program must do to show
// a frameless 390 x 440 window with a plain-text editor in it.
#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QPlainTextEdit);
    window.resize(390, 440);
    window.show();
    return app.exec();
}
