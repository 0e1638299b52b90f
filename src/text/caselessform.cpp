#include "text/caselessform.h"

#include <QHash>
#include <QString>
#include <QTextBoundaryFinder>

#include <deque>
#include <vector>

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

    // Qt keeps the grapheme-break property private, so ask its boundary finder in a few
    // telling contexts; Hangul and flags join by pair rules that probes cannot reveal alone.
    Joining joiningOf(char32_t c)
    {
        if (isHangul(c) || isRegionalIndicator(c)) {
            return Joining::Sequence;
        }
        const QString self = textOf(c);
        const qsizetype width = self.size();
        if (!breaksAt(QChar(u'a') + self, 1)) {
            return Joining::Mark;
        }
        if (breaksAt(self + QChar(u'\u0301'), width)) {
            return Joining::Control;
        }
        if (!breaksAt(self + QChar(u'a'), width)) {
            return Joining::Prepend;
        }
        if (!breaksAt(self + self, width) || !breaksAt(self + QChar(u'\u200D') + self, width + 1)) {
            return Joining::Sequence;
        }
        return Joining::Plain;
    }

    Piece pieceOf(char32_t decomposed)
    {
        Piece piece;
        piece.combiningClass = QChar::combiningClass(decomposed);
        const QString folded = fullFold(decomposed).normalized(QString::NormalizationForm_D);
        Q_ASSERT(folded.size() <= qsizetype(piece.units.size()));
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
        result.joining = joiningOf(c);
        const QString decomposed = textOf(c).normalized(QString::NormalizationForm_D);
        for (const char32_t d : decomposed.toUcs4()) {
            Q_ASSERT(result.pieceCount < result.pieces.size());
            result.pieces[result.pieceCount++] = pieceOf(d);
        }
        return result;
    }

    struct Table {
        std::deque<CodePoint> entries; // a deque keeps handed-out references valid
        std::vector<const CodePoint *> basic = std::vector<const CodePoint *>(0x10000, nullptr);
        QHash<char32_t, const CodePoint *> astral;

        const CodePoint *add(char32_t c) { return &entries.emplace_back(build(c)); }
    };

    // Per thread, so no lock is needed; in practice only the main thread searches.
    thread_local Table table;

} // namespace

const CodePoint &of(char32_t codePoint)
{
    if (codePoint < 0x10000) {
        const CodePoint *&slot = table.basic[codePoint];
        if (!slot) {
            slot = table.add(codePoint);
        }
        return *slot;
    }
    auto found = table.astral.constFind(codePoint);
    if (found == table.astral.cend()) {
        found = table.astral.insert(codePoint, table.add(codePoint));
    }
    return **found;
}

} // namespace CaselessForm
