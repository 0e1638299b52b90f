#include "text/foldedtext.h"

#include "text/caselessform.h"
#include "text/codepoints.h"
#include "text/tailoredruns.h"

#include <QStringMatcher>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using CaselessForm::Joining;

namespace {

bool isAsciiControl(char16_t unit) { return unit < 0x20 || unit == 0x7F; }

char16_t asciiFolded(char16_t unit) { return (unit >= u'A' && unit <= u'Z') ? unit + 32 : unit; }

bool isLineFeedAfterReturn(const char16_t *units, qsizetype at)
{
    return at > 0 && units[at] == u'\n' && units[at - 1] == u'\r';
}

CodePoints::Decoded decodeAt(const char16_t *units, qsizetype at, qsizetype size)
{
    return CodePoints::at(QStringView(units, size), at);
}

#if defined(__SSE2__)
struct EightFolded {
    int asciiPrefix = 0; // how many of the eight, from the first, are ASCII and count
    unsigned returns = 0; // one mask bit, at twice its index, per CR within the prefix
};

// Folds eight units at once. Units from the first non-ASCII one on are written too, but as
// garbage: the caller overwrites them.
EightFolded foldEight(const char16_t *in, char16_t *out)
{
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16('A' - 1)),
        _mm_cmplt_epi16(units, _mm_set1_epi16('Z' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
        _mm_add_epi16(units, _mm_and_si128(upper, _mm_set1_epi16(0x20))));
    const __m128i ascii
        = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
    const __m128i returns = _mm_cmpeq_epi16(units, _mm_set1_epi16('\r'));
    if (_mm_movemask_epi8(_mm_andnot_si128(returns, ascii)) == 0xFFFF) {
        return { 8, 0 };
    }
    const unsigned nonAscii = unsigned(_mm_movemask_epi8(ascii)) ^ 0xFFFFu;
    const int prefix = nonAscii ? __builtin_ctz(nonAscii) / 2 : 8;
    const unsigned returnMask = unsigned(_mm_movemask_epi8(returns)) & 0x5555u;
    return { prefix, returnMask & ((1u << (2 * prefix)) - 1) };
}
#endif

} // namespace

// Writes the folded form left to right, deciding for each code point whether a character
// boundary lies before it. Runs of ASCII and of plain characters with their marks need no
// context; emoji sequences, flags, Hangul and prepended marks are handed to Qt's boundary
// finder, one short stretch at a time, so the costly general rules run only where they matter.
class Folder {
public:
    Folder(QStringView original, FoldedText &result)
        : m_units(original.utf16())
        , m_size(original.size())
        , m_result(result)
        , m_forms(CaselessForm::Table::forThisThread())
    {
        m_result.m_text.resize(m_size + m_size / 8 + 8);
        m_out = reinterpret_cast<char16_t *>(m_result.m_text.data());
        m_capacity = m_result.m_text.size();
    }

    void run()
    {
        qsizetype at = TailoredRuns::leadingRunIsTailored(QStringView(m_units, m_size), m_forms)
            ? putTailoredRuns(0)
            : 0;
        while (at < m_size) {
            if (isSimple(m_units[at])) {
                at = putSimpleRun(at);
                continue;
            }
            const CodePoints::Decoded decoded = decodeAt(m_units, at, m_size);
            const CaselessForm::CodePoint &form = m_forms.of(decoded.codePoint);
            if (form.opensTailoredRun()) {
                at = putTailoredRuns(at);
                m_previous = Joining::Plain;
                continue;
            }
            if (form.joining == Joining::Sequence || form.joining == Joining::Prepend) {
                at = putSequence(at);
                m_previous = Joining::Plain;
                continue;
            }
            put(form, form.joining != Joining::Mark || m_previous == Joining::Control, at);
            m_previous = form.joining;
            at += decoded.width;
        }
        markBoundary(m_size);
        m_result.m_text.resize(m_length);
    }

private:
    struct RunMark {
        quint8 combiningClass = 0;
        quint8 length = 0;
        qsizetype at = 0;
    };

    void reserve(qsizetype extra)
    {
        if (m_length + extra > m_capacity) {
            QString &text = m_result.m_text;
            text.resize(std::max(m_capacity * 2, m_length + extra));
            m_out = reinterpret_cast<char16_t *>(text.data());
            m_capacity = text.size();
        }
    }

    void markBoundary(qsizetype original)
    {
        const qsizetype delta = m_length - original;
        if (delta != m_delta) {
            m_result.m_anchors.push_back({ m_length, original });
            m_delta = delta;
        }
    }

    // CR LF is one character: no boundary before its LF, which the run reaches next.
    void markLineFeedAfter(qsizetype carriageReturn, qsizetype shift)
    {
        if (carriageReturn + 1 < m_size && m_units[carriageReturn + 1] == u'\n') {
            m_result.m_inside.push_back(carriageReturn + 1 + shift);
        }
    }

    bool isSimple(char16_t unit)
    {
        return unit < 0x80 || (m_forms.simple(unit) & CaselessForm::Table::simpleAny);
    }

    bool followsPlain(qsizetype at)
    {
        const char16_t previous = m_units[at - 1];
        return previous < 0x80 ? !isAsciiControl(previous)
                               : (m_forms.simple(previous) & CaselessForm::Table::simplePlain);
    }

    // Within a run, a single mark after a plain character, and a precomposed letter, are put
    // in place when a starter follows them, as then no mark can need reordering; the run's
    // shift grows by a precomposed letter's marks.
    qsizetype putSimpleNonAscii(qsizetype at, qsizetype end, qsizetype &shift)
    {
        CaselessForm::Table &forms = m_forms;
        for (char16_t unit; end < m_size && (unit = m_units[end]) >= 0x80; ++end) {
            const quint32 folded = forms.simple(unit);
            if (folded & CaselessForm::Table::simpleAny) {
                m_out[end + shift] = char16_t(folded);
                continue;
            }
            const bool starterFollows = end + 1 < m_size && isSimple(m_units[end + 1]);
            if ((folded & CaselessForm::Table::simpleMark) && starterFollows && end > at
                && followsPlain(end)) {
                m_result.m_inside.push_back(end + shift);
                m_out[end + shift] = char16_t(folded);
                continue;
            }
            if (!(folded & CaselessForm::Table::plainWithMarks) || !starterFollows) {
                break;
            }
            const CaselessForm::CodePoint &form = forms.of(unit);
            m_length = end + shift;
            reserve(m_size - end + 8 + form.pieceCount);
            for (quint8 i = 0; i < form.pieceCount; ++i) {
                if (i > 0) {
                    m_result.m_inside.push_back(end + shift + i);
                }
                m_out[end + shift + i] = form.pieces[i].units[0];
            }
            shift += form.pieceCount - 1;
            m_result.m_anchors.push_back({ end + 1 + shift, end + 1 });
            m_delta = shift;
        }
        return end;
    }

    // Puts a run of units that each stand for one code point and need no context: ASCII eight at
    // a time, plain characters through the table, with a boundary before each (CR LF excepted),
    // and, between them, single marks and precomposed letters.
    qsizetype putSimpleRun(qsizetype at)
    {
        if (isLineFeedAfterReturn(m_units, at)) {
            m_result.m_inside.push_back(m_length);
        } else {
            markBoundary(at);
        }
        m_marks.clear();
        reserve(m_size - at + 8); // a precomposed letter reserves room for its marks itself
        // Locals, so that the stores into the output need not reload any member.
        const char16_t *const units = m_units;
        char16_t *out = m_out;
        qsizetype shift = m_length - at;
        qsizetype end = at;
        while (end < m_size) {
            const char16_t unit = units[end];
            if (unit >= 0x80) {
                const qsizetype before = end;
                end = putSimpleNonAscii(at, end, shift);
                out = m_out;
                if (end == before) {
                    break;
                }
                continue;
            }
#if defined(__SSE2__)
            if (end + 8 <= m_size) {
                const EightFolded eight = foldEight(units + end, out + end + shift);
                for (unsigned returns = eight.returns; returns; returns &= returns - 1) {
                    markLineFeedAfter(end + __builtin_ctz(returns) / 2, shift);
                }
                end += eight.asciiPrefix;
                continue;
            }
#endif
            if (unit == u'\r') {
                markLineFeedAfter(end, shift);
            }
            out[end + shift] = asciiFolded(unit);
            ++end;
        }
        m_length = end + shift;
        const char16_t last = units[end - 1];
        const bool control = last < 0x80
            ? isAsciiControl(last)
            : (m_forms.simple(last) & CaselessForm::Table::simpleControl);
        m_previous = control ? Joining::Control : Joining::Plain;
        return end;
    }

    // Canonical ordering: a mark moves before the marks of the run with a higher class.
    void putMark(const CaselessForm::Piece &piece)
    {
        if (m_marks.empty() || m_marks.back().combiningClass <= piece.combiningClass) {
            m_marks.push_back({ piece.combiningClass, piece.length, m_length });
            std::copy_n(piece.units.begin(), piece.length, m_out + m_length);
            m_length += piece.length;
            return;
        }
        auto later = std::find_if(m_marks.begin(), m_marks.end(),
            [&](const RunMark &mark) { return mark.combiningClass > piece.combiningClass; });
        const qsizetype at = later == m_marks.end() ? m_length : later->at;
        std::memmove(m_out + at + piece.length, m_out + at, (m_length - at) * sizeof(char16_t));
        std::copy_n(piece.units.begin(), piece.length, m_out + at);
        m_length += piece.length;
        for (auto mark = later; mark != m_marks.end(); ++mark) {
            mark->at += piece.length;
        }
        m_marks.insert(later, { piece.combiningClass, piece.length, at });
    }

    // Marks are ordered within their character only: where tailored rules start a character
    // with a mark, the marks before it stay before it.
    void put(const CaselessForm::CodePoint &form, bool boundaryBefore, qsizetype original)
    {
        if (boundaryBefore) {
            markBoundary(original);
            m_marks.clear();
        }
        reserve(qsizetype(form.pieceCount) * 3);
        const qsizetype start = m_length;
        for (quint8 i = 0; i < form.pieceCount; ++i) {
            const CaselessForm::Piece &piece = form.pieces[i];
            if (piece.combiningClass == 0) {
                m_marks.clear();
                std::copy_n(piece.units.begin(), piece.length, m_out + m_length);
                m_length += piece.length;
            } else {
                putMark(piece);
            }
        }
        for (qsizetype p = boundaryBefore ? start + 1 : start; p < m_length; ++p) {
            m_result.m_inside.push_back(p);
        }
    }

    const CaselessForm::CodePoint &formAt(qsizetype at)
    {
        return m_forms.of(decodeAt(m_units, at, m_size).codePoint);
    }

    Joining joiningAt(qsizetype at) { return formAt(at).joining; }

    // Puts a stretch that starts on a sure boundary with a code point that joins by context.
    qsizetype putSequence(qsizetype at)
    {
        qsizetype end = at + decodeAt(m_units, at, m_size).width;
        while (end < m_size && joiningAt(end) == Joining::Mark) {
            end += decodeAt(m_units, end, m_size).width;
        }
        const bool alone = joiningAt(at) != Joining::Prepend
            && (end == m_size
                || (joiningAt(end) != Joining::Sequence && joiningAt(end) != Joining::Prepend));
        if (alone) {
            putStretch(at, end, [at](qsizetype position) { return position == at; });
            return end;
        }
        const Stretch stretch = stretchFrom(at);
        putWithFinder(at, stretch.end,
            stretch.holdsTailoredMark ? Rules::DefaultAfterTailoredMark : Rules::Default);
        return stretch.end;
    }

    enum class Rules { Default, DefaultAfterTailoredMark, Tailored };

    // Puts [at, end) with the boundaries Qt's finder gives it. A stretch under the default rules
    // that holds a mark of a tailored script is read after an 'a': alone, the mark would open a
    // tailored run for the Common code points before it, where the whole text has none.
    void putWithFinder(qsizetype at, qsizetype end, Rules rules)
    {
        const QStringView stretch(m_units + at, end - at);
        const qsizetype offset = rules == Rules::DefaultAfterTailoredMark ? 1 : 0;
        if (offset) {
            m_context.resize(0);
            m_context += u'a';
            m_context += stretch;
        }
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
            offset ? QStringView(m_context) : stretch, m_finderBuffer, sizeof m_finderBuffer);
        putStretch(at, end, [&](qsizetype position) {
            finder.setPosition(position - at + offset);
            return finder.isAtBoundary();
        });
    }

    struct Stretch {
        qsizetype end = 0;
        bool holdsTailoredMark = false;
    };

    // Up to the first later code point that surely starts a character of its own; a tailored
    // run always does.
    Stretch stretchFrom(qsizetype at)
    {
        Joining previous = joiningAt(at);
        Stretch stretch { at + decodeAt(m_units, at, m_size).width };
        while (stretch.end < m_size) {
            const CaselessForm::CodePoint &form = formAt(stretch.end);
            if (form.opensTailoredRun()
                || startsUnderDefaultRules(form.joining, previous, stretch.end)) {
                break;
            }
            stretch.holdsTailoredMark
                = stretch.holdsTailoredMark || form.script == CaselessForm::Script::Tailored;
            previous = form.joining;
            stretch.end += decodeAt(m_units, stretch.end, m_size).width;
        }
        return stretch;
    }

    bool startsUnderDefaultRules(Joining joining, Joining previous, qsizetype at)
    {
        return (joining == Joining::Plain || joining == Joining::Control)
            && previous != Joining::Prepend && !isLineFeedAfterReturn(m_units, at);
    }

    // Puts tailored runs, and what follows them up to a code point that starts a character under
    // the default rules, with the boundaries Qt gives that stretch: it starts where a tailored run
    // opens, and the rules at its end need no context beyond it.
    qsizetype putTailoredRuns(qsizetype at)
    {
        bool tailored = true;
        Joining previous = Joining::Control;
        qsizetype end = at;
        while (end < m_size) {
            const CaselessForm::CodePoint &form = formAt(end);
            if (form.opensRun) {
                tailored = form.script == CaselessForm::Script::Tailored;
            }
            if (!tailored && startsUnderDefaultRules(form.joining, previous, end)) {
                break;
            }
            previous = form.joining;
            end += decodeAt(m_units, end, m_size).width;
        }
        putWithFinder(at, end, Rules::Tailored);
        return end;
    }

    template <typename IsBoundary>
    void putStretch(qsizetype at, qsizetype end, IsBoundary isBoundary)
    {
        while (at < end) {
            const CodePoints::Decoded decoded = decodeAt(m_units, at, m_size);
            put(m_forms.of(decoded.codePoint), isBoundary(at), at);
            at += decoded.width;
        }
    }

    const char16_t *m_units;
    qsizetype m_size;
    FoldedText &m_result;
    CaselessForm::Table &m_forms;
    char16_t *m_out;
    qsizetype m_capacity = 0;
    qsizetype m_length = 0;
    qsizetype m_delta = 0;
    Joining m_previous = Joining::Control; // how the code point before the next one joins
    std::vector<RunMark> m_marks; // the marks since the last starter
    QString m_context; // an 'a' and a stretch for the finder, kept to reuse its buffer
    unsigned char m_finderBuffer[256];
};

FoldedText::FoldedText(QStringView original) { Folder(original, *this).run(); }

void FoldedText::appendHits(
    QStringView foldedNeedle, const QUuid &tabID, QList<SearchMatch> &hits) const
{
    const QStringView haystack(m_text);
    // Candidates only move right, so every cursor does too.
    auto insideAt = m_inside.cbegin();
    auto insideEnd = m_inside.cbegin();
    const auto isInside = [this](auto &cursor, qsizetype position) {
        while (cursor != m_inside.cend() && *cursor < position) {
            ++cursor;
        }
        return cursor != m_inside.cend() && *cursor == position;
    };
    auto anchor = m_anchors.cbegin();
    qsizetype delta = 0;
    const auto original = [&](qsizetype folded) {
        for (; anchor != m_anchors.cend() && anchor->folded <= folded; ++anchor) {
            delta = anchor->folded - anchor->original;
        }
        return folded - delta;
    };
    // indexOf builds a skip table for long needles on every call; a matcher builds it once.
    const QStringMatcher matcher(foldedNeedle, Qt::CaseSensitive);
    const bool longNeedle = foldedNeedle.size() > 5;
    const auto find = [&](qsizetype from) {
        return longNeedle ? matcher.indexIn(haystack, from) : haystack.indexOf(foldedNeedle, from);
    };
    qsizetype from = 0;
    qsizetype at;
    while ((at = find(from)) >= 0) {
        const qsizetype end = at + foldedNeedle.size();
        if (isInside(insideAt, at) || isInside(insideEnd, end)) {
            from = at + 1;
            continue;
        }
        const qsizetype start = original(at);
        hits.append({ tabID, start, original(end) - start });
        from = end;
    }
}
