#pragma once

#include <QString>
#include <QStringView>

// The text cut after count user-perceived characters (grapheme clusters), with "…" in place of
// the rest; unchanged when it is no longer. For labels and tooltips of texts without a length
// limit, such as a note's title.
[[nodiscard]] QString cutAfterCharacters(QStringView text, qsizetype count);
