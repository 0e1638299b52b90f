#pragma once

#include <QList>
#include <QString>

// The queries both search benchmarks time: one, three and eight characters, with and without
// hits in the generated notes.
struct Query {
    const char *label;
    QString text;
};

[[nodiscard]] inline QList<Query> searchQueries()
{
    using namespace Qt::StringLiterals;
    return {
        { "1 char, hits", u"e"_s },
        { "1 char, none", u"q"_s },
        { "3 chars, hits", u"été"_s },
        { "3 chars, none", u"xyz"_s },
        { "8 chars, hits", u"together"_s },
        { "8 chars, none", u"togather"_s },
    };
}
