#pragma once

#include "text/textsearch.h"

#include <QList>

// The floor the search is measured against: the same loop over every note as the search, with
// the cheapest primitive Qt has, a plain case-sensitive QString::indexOf.
[[nodiscard]] QList<SearchMatch> floorSearch(
    const QList<TextSearch::Note> &notes, const QString &query);
