#include "text/caselessform.h"

#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <memory>

namespace CaselessForm {
namespace {

    // Not QString::fromUcs4, which drops a byte-order mark.
    QString textOf(char32_t c) { return QStringView(QChar::fromUcs4(c)).toString(); }

    // Simple folding, widened to the full mapping wherever upper-casing expands: that is what
    // turns 'ß' (and 'ẞ', which folds to 'ß' first) into "ss" and 'ﬁ' into "fi".
    QString fullFold(char32_t c)
    {
        const char32_t simple = QChar::toCaseFolded(c);
        const QString single = textOf(simple);
        const QString upper = single.toUpper();
        if (upper.toUcs4().size() > 1) {
            return upper.toCaseFolded();
        }
        return single;
    }

    bool breaksAt(const QString &text, qsizetype position)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        finder.setPosition(position);
        return finder.isAtBoundary();
    }

    bool isHangul(char32_t c)
    {
        return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F)
            || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xD7B0 && c <= 0xD7FF);
    }

    bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

    bool isMark(char32_t c)
    {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing;
    }

    // The tell-tale of a tailored run: the default rules never split CR LF.
    Script scriptOf(char32_t c)
    {
        if (QChar::script(c) <= QChar::Script_Common) {
            return Script::Shared;
        }
        const QString self = textOf(c);
        return breaksAt(self + QStringLiteral("\r\n"), self.size() + 1) ? Script::Tailored
                                                                        : Script::Default;
    }

    // Qt keeps the grapheme-break property private, so ask its boundary finder in a few
    // telling contexts; Hangul and flags join by pair rules that probes cannot reveal alone.
    // The probes after the first follow an 'a', so that they run under the default rules even
    // for a mark of a tailored script. A letter of a tailored script opens a run of its own,
    // which starts a character, and only what follows the run sees it by the default rules.
    Joining joiningOf(char32_t c, bool opensTailoredRun)
    {
        if (isHangul(c) || isRegionalIndicator(c)) {
            return Joining::Sequence;
        }
        const QString self = textOf(c);
        const qsizetype width = self.size();
        const QString afterA = QChar(u'a') + self;
        const auto breaksAfter
            = [&](const QString &next) { return breaksAt(afterA + next, 1 + width); };
        if (opensTailoredRun) {
            return breaksAfter(QStringLiteral("a")) ? Joining::Plain : Joining::Prepend;
        }
        if (!breaksAt(afterA, 1)) {
            return Joining::Mark;
        }
        if (breaksAfter(QStringLiteral("\u0301"))) {
            return Joining::Control;
        }
        if (!breaksAfter(QStringLiteral("a"))) {
            return Joining::Prepend;
        }
        if (!breaksAfter(self) || !breaksAt(afterA + QChar(u'\u200D') + self, 2 + width)) {
            return Joining::Sequence;
        }
        return Joining::Plain;
    }

    Piece pieceOf(char32_t decomposed)
    {
        Piece piece;
        piece.combiningClass = QChar::combiningClass(decomposed);
        QString folded = fullFold(decomposed).normalized(QString::NormalizationForm_D);
        // No folding in Unicode 14 is longer; should a later table bring one, match it as is.
        if (folded.size() > qsizetype(piece.units.size())) {
            folded = textOf(decomposed);
        }
        piece.length = quint8(folded.size());
        std::copy(folded.utf16(), folded.utf16() + piece.length, piece.units.begin());
        return piece;
    }

    CodePoint build(char32_t c)
    {
        CodePoint result;
        if (QChar::isSurrogate(c)) {
            // A lone surrogate stays as it is and stands alone, as the boundary finder treats it.
            result.joining = Joining::Control;
            result.pieceCount = 1;
            result.pieces[0].length = 1;
            result.pieces[0].units[0] = char16_t(c);
            return result;
        }
        result.script = scriptOf(c);
        result.opensRun = result.script != Script::Shared && !isMark(c);
        result.joining = joiningOf(c, result.opensTailoredRun());
        QList<uint> decomposed = textOf(c).normalized(QString::NormalizationForm_D).toUcs4();
        // Four is the longest decomposition in Unicode 14; a longer one is kept composed.
        if (decomposed.size() > qsizetype(result.pieces.size())) {
            decomposed = { c };
        }
        for (const char32_t d : decomposed) {
            result.pieces[result.pieceCount++] = pieceOf(d);
        }
        return result;
    }

} // namespace

Table &Table::forThisThread()
{
    // On the heap: every thread's thread-local storage is zeroed when it starts, and the table
    // would make that a third of a megabyte for each thread, searching or not.
    thread_local const std::unique_ptr<Table> table = std::make_unique<Table>();
    return *table;
}

const CodePoint &Table::learn(char32_t codePoint)
{
    std::unique_ptr<Block> &block = m_blocks[(codePoint >> 8) & 0x1FFF];
    if (!block) {
        block = std::make_unique<Block>();
        block->fill(nullptr);
    }
    const CodePoint *&slot = (*block)[codePoint & 0xFF];
    if (!slot) {
        slot = &m_entries.emplace_back(build(codePoint));
    }
    return *slot;
}

quint32 Table::learnSimple(char16_t unit)
{
    constexpr quint32 notSimple = 0x40000;
    const CodePoint &form = of(unit);
    const Piece &first = form.pieces[0];
    const bool single = form.pieceCount == 1 && first.length == 1 && first.combiningClass == 0
        && !QChar::isSurrogate(unit);
    const bool marksFollow = form.pieceCount > 1 && first.length == 1 && first.combiningClass == 0
        && std::all_of(form.pieces.begin() + 1, form.pieces.begin() + form.pieceCount,
            [](const Piece &piece) { return piece.length == 1 && piece.combiningClass != 0; });
    quint32 value = notSimple;
    if (form.opensTailoredRun()) {
        value = notSimple; // the folder hands the whole run to the boundary finder
    } else if (single && form.joining == Joining::Plain) {
        value = first.units[0] | simplePlain;
    } else if (single && form.joining == Joining::Control) {
        value = first.units[0] | simpleControl;
    } else if (marksFollow && form.joining == Joining::Plain && !QChar::isSurrogate(unit)) {
        value = plainWithMarks;
    } else if (form.pieceCount == 1 && first.length == 1 && form.joining == Joining::Mark) {
        value = first.units[0] | simpleMark;
    }
    m_simple[unit] = value;
    return value;
}

} // namespace CaselessForm
