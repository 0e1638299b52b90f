#pragma once

#include <QtGlobal>

#include <array>
#include <deque>
#include <memory>

// What one code point becomes in the form that search compares texts in, and how it joins
// its neighbours into user-perceived characters.
//
// The form is the canonical caseless one: canonical decomposition, canonical ordering of
// combining marks within each user-perceived character (done by the caller, which sees the
// neighbours), then full case folding. Full folding lets 'ß' and 'ẞ' match "ss" and 'ﬁ' match
// "fi"; dotless 'ı' stays apart from 'i' and no Turkic tailoring applies. Decomposition keeps
// diacritics as combining marks, so 'é' never equals 'e' but equals 'e' followed by U+0301.
namespace CaselessForm {

// How a code point takes part in user-perceived characters (extended grapheme clusters).
enum class Joining : quint8 {
    Plain, // a character of its own unless a mark follows
    Control, // CR, LF and other controls: always alone, CR LF excepted
    Mark, // extends whatever precedes it: combining marks, ZWJ, variation selectors
    Sequence, // joins its own kind by rules that need context: emoji, flags, Hangul jamo
    Prepend, // joins the character after it
};

// How a code point takes part in the script runs over which Qt's boundary finder works. Qt
// applies its own cluster rules to whole runs of some scripts (Indic scripts, Thai with libthai,
// Tibetan, Myanmar, Khmer): there even a CR LF pair or an emoji splits. A run opens at a letter or
// sign of another script than the run's; Common and Inherited code points and marks stay in the
// run they are in, except at the start of a text, where the first code point of any script opens
// the run and the Common ones before it join it.
enum class Script : quint8 {
    Shared, // Common, Inherited or unassigned
    Default, // a script whose clusters follow the default rules
    Tailored, // a script whose clusters Qt tailors
};

// One code point of the canonical decomposition, case folded.
struct Piece {
    quint8 combiningClass = 0;
    quint8 length = 0;
    std::array<char16_t, 3> units {};
};

struct CodePoint {
    Joining joining = Joining::Plain;
    Script script = Script::Shared;
    bool opensRun = false; // of a script, and no mark
    quint8 pieceCount = 0;
    std::array<Piece, 4> pieces {};

    [[nodiscard]] bool opensTailoredRun() const { return opensRun && script == Script::Tailored; }
};

// The forms of the code points seen so far on this thread, each worked out on first sight and
// kept for the thread's lifetime. A look-up of a known code point is one array read; one table
// per thread needs no lock (in practice only the main thread searches).
class Table {
public:
    [[nodiscard]] static Table &forThisThread();

    // For a unit that is a code point of its own, folds to a single unit, joins nothing unless a
    // mark follows and opens no tailored run (most letters, CJK, punctuation): the folded unit
    // | simplePlain, or | simpleControl for controls. A precomposed letter that decomposes into
    // one unit and marks of one unit each gives plainWithMarks, and its pieces come from of().
    // A mark of one unit gives its folded unit | simpleMark. Any other unit gives none of these
    // bits.
    static constexpr quint32 simplePlain = 0x10000;
    static constexpr quint32 simpleControl = 0x20000;
    static constexpr quint32 simpleAny = simplePlain | simpleControl;
    static constexpr quint32 plainWithMarks = 0x80000;
    static constexpr quint32 simpleMark = 0x100000;
    [[nodiscard]] quint32 simple(char16_t unit)
    {
        const quint32 known = m_simple[unit];
        return known ? known : learnSimple(unit);
    }

    [[nodiscard]] const CodePoint &of(char32_t codePoint)
    {
        const Block *block = m_blocks[(codePoint >> 8) & 0x1FFF].get();
        if (block && (*block)[codePoint & 0xFF]) {
            return *(*block)[codePoint & 0xFF];
        }
        return learn(codePoint);
    }

private:
    using Block = std::array<const CodePoint *, 256>;

    const CodePoint &learn(char32_t codePoint);
    quint32 learnSimple(char16_t unit);

    std::deque<CodePoint> m_entries; // a deque keeps handed-out references valid
    std::array<std::unique_ptr<Block>, 0x2000> m_blocks; // by code point / 256, filled on demand
    std::array<quint32, 0x10000> m_simple {}; // 0 until learnt
};

} // namespace CaselessForm
