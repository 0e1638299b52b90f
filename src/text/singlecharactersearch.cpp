#include "text/singlecharactersearch.h"

#include "text/caselessform.h"
#include "text/codepoints.h"
#include "text/tailoredruns.h"

#include <QTextBoundaryFinder>

#include <array>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SingleCharacterSearch {
namespace {

    using CaselessForm::Joining;

    // The only code points outside ASCII whose caseless form is one ASCII character: long s,
    // Kelvin sign, and the canonical singletons Greek question mark and Greek varia. Case
    // folding and canonical decompositions are stable by Unicode policy.
    char16_t nonAsciiFor(char16_t folded)
    {
        switch (folded) {
        case u's':
            return u'\u017F';
        case u'k':
            return u'\u212A';
        case u';':
            return u'\u037E';
        case u'`':
            return u'\u1FEF';
        default:
            return folded;
        }
    }

    // Under the default rules, a printable character stands alone unless a prepended mark
    // precedes it or a mark follows.
    bool standsAlone(QStringView text, qsizetype at, CaselessForm::Table &forms)
    {
        if (at > 0 && text[at - 1].unicode() >= 0x80
            && forms.of(CodePoints::endingAt(text, at).codePoint).joining == Joining::Prepend) {
            return false;
        }
        return at + 1 == text.size() || text[at + 1].unicode() < 0x80
            || forms.of(CodePoints::at(text, at + 1).codePoint).joining != Joining::Mark;
    }

    // Calls found(position) for each unit equal to one of the three, in order.
    template <typename Found>
    void forEachOf(QStringView text, std::array<char16_t, 3> units, Found found)
    {
        const char16_t *data = text.utf16();
        qsizetype at = 0;
#if defined(__SSE2__)
        const __m128i a = _mm_set1_epi16(short(units[0]));
        const __m128i b = _mm_set1_epi16(short(units[1]));
        const __m128i c = _mm_set1_epi16(short(units[2]));
        const auto equal = [&](qsizetype from) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, a), _mm_cmpeq_epi16(block, b)),
                _mm_cmpeq_epi16(block, c));
        };
        // Sixteen units a round; packing the two halves gives one mask bit per unit.
        for (; at + 16 <= text.size(); at += 16) {
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_packs_epi16(equal(at), equal(at + 8))));
            for (; mask; mask &= mask - 1) {
                found(at + __builtin_ctz(mask));
            }
        }
#endif
        for (; at < text.size(); ++at) {
            if (data[at] == units[0] || data[at] == units[1] || data[at] == units[2]) {
                found(at);
            }
        }
    }

    // Where a hit may lie in a tailored run, Qt's finder over the whole text decides, made for
    // the first hit found in one.
    class AloneInAnyRun {
    public:
        AloneInAnyRun(QStringView text, CaselessForm::Table &forms)
            : m_text(text)
            , m_forms(forms)
            , m_runs(text, forms)
        {
        }

        bool operator()(qsizetype at)
        {
            if (!m_runs.isTailoredAt(at)) {
                return standsAlone(m_text, at, m_forms);
            }
            if (!m_finder) {
                m_finder.emplace(QTextBoundaryFinder::Grapheme, m_text);
            }
            m_finder->setPosition(at);
            const bool startsOne = m_finder->isAtBoundary();
            m_finder->setPosition(at + 1);
            return startsOne && m_finder->isAtBoundary();
        }

    private:
        QStringView m_text;
        CaselessForm::Table &m_forms;
        TailoredRuns::Locator m_runs;
        std::optional<QTextBoundaryFinder> m_finder;
    };

    template <typename Alone>
    void appendHitsWhere(QStringView text, std::array<char16_t, 3> units, const QUuid &tabID,
        QList<SearchMatch> &hits, Alone alone)
    {
        forEachOf(text, units, [&](qsizetype at) {
            if (alone(at)) {
                hits.append({ tabID, at, 1 });
            }
        });
    }

} // namespace

bool applies(QStringView foldedQuery)
{
    return foldedQuery.size() == 1 && foldedQuery[0].unicode() >= 0x20
        && foldedQuery[0].unicode() < 0x7F;
}

void appendHits(
    QStringView text, char16_t foldedCharacter, const QUuid &tabID, QList<SearchMatch> &hits)
{
    CaselessForm::Table &forms = CaselessForm::Table::forThisThread();
    const std::array<char16_t, 3> units { foldedCharacter,
        char16_t(QChar::toUpper(foldedCharacter)), nonAsciiFor(foldedCharacter) };
    // A letter and its other forms open runs of their own script, which Qt does not tailor.
    if (QChar::isLetter(foldedCharacter)) {
        appendHitsWhere(
            text, units, tabID, hits, [&](qsizetype at) { return standsAlone(text, at, forms); });
    } else {
        appendHitsWhere(text, units, tabID, hits, AloneInAnyRun(text, forms));
    }
}

} // namespace SingleCharacterSearch
