#pragma once

#include <QtGlobal>

#include <array>

// What one code point becomes in the form that search compares texts in, and how it joins
// its neighbours into user-perceived characters.
//
// The form is the canonical caseless one: canonical decomposition, canonical ordering of
// combining marks (done by the caller, which sees the neighbours), then full case folding.
// Full folding lets 'ß' and 'ẞ' match "ss" and 'ﬁ' match "fi"; dotless 'ı' stays apart from
// 'i' and no Turkic tailoring applies. Decomposition keeps diacritics as combining marks, so
// 'é' never equals 'e' but equals 'e' followed by U+0301.
namespace CaselessForm {

// How a code point takes part in user-perceived characters (extended grapheme clusters).
enum class Joining : quint8 {
    Plain, // a character of its own unless a mark follows
    Control, // CR, LF and other controls: always alone, CR LF excepted
    Mark, // extends whatever precedes it: combining marks, ZWJ, variation selectors
    Sequence, // joins its own kind by rules that need context: emoji, flags, Hangul jamo
    Prepend, // joins the character after it
};

// One code point of the canonical decomposition, case folded.
struct Piece {
    quint8 combiningClass = 0;
    quint8 length = 0;
    std::array<char16_t, 3> units {};
};

struct CodePoint {
    Joining joining = Joining::Plain;
    quint8 pieceCount = 0;
    std::array<Piece, 4> pieces {};
};

// Worked out on first sight of each code point and kept for the thread's lifetime.
[[nodiscard]] const CodePoint &of(char32_t codePoint);

} // namespace CaselessForm
