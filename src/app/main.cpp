#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tovanel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVANEL_VERSION));
    QTextStream(stdout) << "Tovanel " << TOVANEL_VERSION << '\n';
    return 0;
}
