#pragma once

#include "text/searchmatch.h"

#include <QList>
#include <QStringView>

// The first keystroke in the find field searches for one character, usually before any note is
// folded. For a printable ASCII character the hits can be read off the notes' own text: only
// the character, its other case and four code points whose caseless form it is can match, and
// only where no mark extends them into a larger character. The results are exactly those of
// the folded search.
namespace SingleCharacterSearch {

// Whether a folded query is one printable ASCII character.
[[nodiscard]] bool applies(QStringView foldedQuery);

void appendHits(
    QStringView text, char16_t foldedCharacter, const QUuid &tabID, QList<SearchMatch> &hits);

} // namespace SingleCharacterSearch
