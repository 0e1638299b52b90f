#pragma once

#include <QString>
#include <QStringView>

// What the strip and the archive show of a note's text.
namespace NoteText {

// True when nothing but whitespace and newlines (Zs, Zl, Zp, U+0009-U+000D, U+0085) remains.
[[nodiscard]] bool isBlank(QStringView text);
// The first line that is not blank once trimmed of horizontal whitespace (U+0009, Zs), without
// its leading run of "#" and spaces; the trimmed line itself if that leaves nothing; else fallback.
[[nodiscard]] QString title(QStringView text, const QString &fallback);

} // namespace NoteText
