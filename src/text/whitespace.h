#pragma once

#include <QString>
#include <QStringView>

// The two kinds of blank that note texts are trimmed of.
namespace Whitespace {

// Horizontal space: the space separators (Zs) and the tab.
bool isHorizontal(QChar c);

// Whitespace and newlines: Zs, Zl, Zp, U+0009 to U+000D and U+0085. The tab belongs here too:
// a note of spaces, tabs and line feeds is blank.
bool isWhitespaceOrNewline(QChar c);

QStringView trimmedHorizontal(QStringView text);

QStringView trimmedWhitespaceAndNewlines(QStringView text);

}
