#pragma once

#include <QString>

// The bottom bar's rewrites of a note or a selection: pure text-to-text functions.
// Case mappings are the full Unicode ones and never depend on the user's locale.
namespace TextTransforms {

QString upperCase(const QString &text);

// With the final form of sigma at the end of a word ("ΟΔΟΣ" becomes "οδος").
QString lowerCase(const QString &text);

// Lower-cases everything, then capitalises the first alphabetic or numeric character of each
// sentence; a sentence starts the text and follows ".", "!", "?" or a line feed.
QString sentenceCase(const QString &text);

// Re-flows hard-wrapped lines into paragraphs separated by one blank line.
QString removeLineBreaks(const QString &text);

}
