#pragma once

#include <QUuid>

// One search hit: the note that holds it and where it lies in that note's text, in UTF-16
// code units from the start, so it applies directly to the editor's text and caret.
struct SearchMatch {
    QUuid tabID;
    qint64 location = 0;
    qint64 length = 0;

    friend bool operator==(const SearchMatch &, const SearchMatch &) = default;
};
