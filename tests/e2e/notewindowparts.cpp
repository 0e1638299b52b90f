// Prints where the buttons of the bottom bar and the swatches of the open paper picker lie in a
// note window of the given size, one "NAME X Y W H" a line in the window's content coordinates,
// then "layout full" or "layout compact". The real widgets lay themselves out on the test's own
// display with its fonts, so a test clicks what the program shows without measuring words itself.
#include "support/notewindowfixture.h"

#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/contentview.h"
#include "views/paperpicker/paperpickerlayout.h"
#include "views/paperpicker/paperpickerview.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

const std::pair<BarButton, const char *> barButtons[] = {
    { BarButton::Copy, "copy" },
    { BarButton::SmallerText, "smaller-text" },
    { BarButton::LargerText, "larger-text" },
    { BarButton::Paper, "paper" },
    { BarButton::Archive, "archive" },
    { BarButton::UpperCase, "upper-case" },
    { BarButton::SentenceCase, "sentence-case" },
    { BarButton::LowerCase, "lower-case" },
    { BarButton::RemoveLineBreaks, "remove-breaks" },
};

void print(QTextStream &out, const QString &name, const QRect &frame)
{
    out << name << ' ' << frame.x() << ' ' << frame.y() << ' ' << frame.width() << ' '
        << frame.height() << '\n';
}

// "Gray blue" becomes "swatch-gray-blue".
QString swatchName(int position)
{
    return QStringLiteral("swatch-")
        + PaperPicker::name(PaperPicker::displayOrder()[std::size_t(position)])
              .toLower()
              .replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool widthOk = false;
    bool heightOk = false;
    const QSize size(arguments.value(1).toInt(&widthOk), arguments.value(2).toInt(&heightOk));
    if (arguments.size() != 3 || !widthOk || !heightOk) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }

    NoteWindowFixture fixture;
    ContentView view(fixture.models(), fixture.documents, Presentation::Detached);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();

    QTextStream out(stdout);
    BottomBarView *bar = view.bottomBar();
    for (const auto &[which, name] : barButtons) {
        const VerbPill *pill = bar->button(which);
        print(out, QString::fromLatin1(name), { pill->mapTo(&view, QPoint()), pill->size() });
    }
    out << "layout " << (bar->isCompact() ? "compact" : "full") << '\n';

    bar->button(BarButton::Paper)->click();
    const QPoint card = view.paperPicker()->cardFrame().topLeft();
    for (int position = 0; position < PaperPicker::entryCount; ++position) {
        print(out, swatchName(position),
            PaperPicker::swatchFrame(position).toRect().translated(card));
    }
    return 0;
}
