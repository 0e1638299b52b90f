#include "text/foldedtext.h"

#include "text/caselessform.h"

#include <QTextBoundaryFinder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

using CaselessForm::Joining;

namespace {

bool isAsciiControl(char16_t unit) { return unit < 0x20 || unit == 0x7F; }

bool isLineFeedAfterReturn(const char16_t *units, qsizetype at)
{
    return at > 0 && units[at] == u'\n' && units[at - 1] == u'\r';
}

struct Decoded {
    char32_t codePoint = 0;
    qsizetype width = 1;
};

// A lone surrogate is taken as the code point of its own value.
Decoded decodeAt(const char16_t *units, qsizetype at, qsizetype size)
{
    const char16_t unit = units[at];
    if (QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(units[at + 1])) {
        return { QChar::surrogateToUcs4(unit, units[at + 1]), 2 };
    }
    return { unit, 1 };
}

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
    {
        m_result.m_text.resize(m_size + m_size / 8 + 8);
        m_out = reinterpret_cast<char16_t *>(m_result.m_text.data());
    }

    void run()
    {
        qsizetype at = 0;
        Joining previous = Joining::Control;
        while (at < m_size) {
            if (m_units[at] < 0x80) {
                at = putAsciiRun(at);
                previous = isAsciiControl(m_units[at - 1]) ? Joining::Control : Joining::Plain;
                continue;
            }
            const Decoded decoded = decodeAt(m_units, at, m_size);
            const CaselessForm::CodePoint &form = CaselessForm::of(decoded.codePoint);
            if (form.joining == Joining::Sequence || form.joining == Joining::Prepend) {
                at = putSequence(at);
                previous = Joining::Plain;
                continue;
            }
            put(form, form.joining != Joining::Mark || previous == Joining::Control, at);
            previous = form.joining;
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
        QString &text = m_result.m_text;
        if (m_length + extra > text.size()) {
            text.resize(std::max(text.size() * 2, m_length + extra));
            m_out = reinterpret_cast<char16_t *>(text.data());
        }
    }

    void markBoundary(qsizetype original)
    {
        const qsizetype delta = m_length - original;
        if (delta != m_delta) {
            m_result.m_anchors.append({ m_length, original });
            m_delta = delta;
        }
    }

    qsizetype putAsciiRun(qsizetype at)
    {
        if (!isLineFeedAfterReturn(m_units, at)) {
            markBoundary(at);
        }
        m_marks.clear();
        qsizetype end = at;
        while (end < m_size && m_units[end] < 0x80) {
            ++end;
        }
        reserve(end - at);
        for (qsizetype i = at; i < end; ++i) {
            const char16_t unit = m_units[i];
            if (unit == u'\n' && isLineFeedAfterReturn(m_units, i)) {
                m_result.m_inside.append(m_length);
            }
            m_out[m_length++] = (unit >= u'A' && unit <= u'Z') ? unit + 32 : unit;
        }
        return end;
    }

    // Canonical ordering: a mark moves before the marks of the run with a higher class.
    void putMark(const CaselessForm::Piece &piece)
    {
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

    void put(const CaselessForm::CodePoint &form, bool boundaryBefore, qsizetype original)
    {
        if (boundaryBefore) {
            markBoundary(original);
        }
        const qsizetype start = m_length;
        for (quint8 i = 0; i < form.pieceCount; ++i) {
            const CaselessForm::Piece &piece = form.pieces[i];
            reserve(piece.length);
            if (piece.combiningClass == 0) {
                m_marks.clear();
                std::copy_n(piece.units.begin(), piece.length, m_out + m_length);
                m_length += piece.length;
            } else {
                putMark(piece);
            }
        }
        for (qsizetype p = boundaryBefore ? start + 1 : start; p < m_length; ++p) {
            m_result.m_inside.append(p);
        }
    }

    Joining joiningAt(qsizetype at) const
    {
        return CaselessForm::of(decodeAt(m_units, at, m_size).codePoint).joining;
    }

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
        end = stretchEnd(at);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
            QStringView(m_units + at, end - at), m_finderBuffer, sizeof m_finderBuffer);
        putStretch(at, end, [&](qsizetype position) {
            finder.setPosition(position - at);
            return finder.isAtBoundary();
        });
        return end;
    }

    // The first later code point that surely starts a character of its own.
    qsizetype stretchEnd(qsizetype at) const
    {
        Joining previous = joiningAt(at);
        qsizetype end = at + decodeAt(m_units, at, m_size).width;
        while (end < m_size) {
            const Joining joining = joiningAt(end);
            if ((joining == Joining::Plain || joining == Joining::Control)
                && previous != Joining::Prepend && !isLineFeedAfterReturn(m_units, end)) {
                break;
            }
            previous = joining;
            end += decodeAt(m_units, end, m_size).width;
        }
        return end;
    }

    template <typename IsBoundary>
    void putStretch(qsizetype at, qsizetype end, IsBoundary isBoundary)
    {
        while (at < end) {
            const Decoded decoded = decodeAt(m_units, at, m_size);
            put(CaselessForm::of(decoded.codePoint), isBoundary(at), at);
            at += decoded.width;
        }
    }

    const char16_t *m_units;
    qsizetype m_size;
    FoldedText &m_result;
    char16_t *m_out;
    qsizetype m_length = 0;
    qsizetype m_delta = 0;
    QVarLengthArray<RunMark, 8> m_marks; // the marks since the last starter
    unsigned char m_finderBuffer[256];
};

FoldedText::FoldedText(QStringView original) { Folder(original, *this).run(); }

void FoldedText::appendHits(
    QStringView foldedNeedle, const QUuid &tabID, QList<SearchMatch> &hits) const
{
    const QStringView haystack(m_text);
    auto inside = m_inside.cbegin();
    auto anchor = m_anchors.cbegin();
    // Candidates only move right, so both cursors do too.
    const auto isInside = [&](qsizetype position) {
        const auto found = std::lower_bound(inside, m_inside.cend(), position);
        return found != m_inside.cend() && *found == position;
    };
    const auto original = [&](qsizetype folded) {
        anchor = std::upper_bound(anchor, m_anchors.cend(), folded,
            [](qsizetype value, const Anchor &a) { return value < a.folded; });
        if (anchor == m_anchors.cbegin()) {
            return folded;
        }
        const Anchor &last = *std::prev(anchor);
        return last.original + (folded - last.folded);
    };
    qsizetype from = 0;
    qsizetype at;
    while ((at = haystack.indexOf(foldedNeedle, from)) >= 0) {
        const qsizetype end = at + foldedNeedle.size();
        inside = std::lower_bound(inside, m_inside.cend(), at);
        if (isInside(at) || isInside(end)) {
            from = at + 1;
            continue;
        }
        const qsizetype start = original(at);
        hits.append({ tabID, start, original(end) - start });
        from = end;
    }
}
