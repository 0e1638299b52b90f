#include "app/translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool install(QCoreApplication &app, const QString &catalog, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(), catalog, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Some languages have only the older catalog of all of Qt.
    if (!install(app, QStringLiteral("qtbase"), qtFolder)) {
        install(app, QStringLiteral("qt"), qtFolder);
    }
    install(app, QStringLiteral("tovanel"), QStringLiteral(":/i18n"));
    // Qt would mirror the window as soon as its own catalog is right-to-left, under an English
    // interface too. The window mirrors with the first right-to-left catalog of Tovanel's own,
    // whose painted strip and bottom bar then need mirrored layouts; notes still lay out each
    // paragraph in the direction of its own text.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
