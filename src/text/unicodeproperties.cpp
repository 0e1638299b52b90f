/*
 * Tests a code point by binary search in a constant table of ranges, which must be sorted and must
 * not overlap.
 */
#include "text/unicodeproperties.h"

#include "text/unicodepropertyranges.h"

#include <algorithm>

namespace UnicodeProperties {
namespace {

    using UnicodePropertyRanges::CodePointRange;

    template <std::size_t N> bool contains(const std::array<CodePointRange, N> &ranges, char32_t c)
    {
        // Finds the first range ending at or after c: with ranges 10 to 20 and 30 to 40, 25 finds
        // the second, which starts too late.
        const auto range = std::lower_bound(ranges.begin(), ranges.end(), c,
            [](const CodePointRange &entry, char32_t value) { return entry.last < value; });
        return range != ranges.end() && range->first <= c;
    }

} // namespace

bool isAlphabeticOrNumeric(char32_t c)
{
    return contains(UnicodePropertyRanges::alphabeticOrNumeric, c);
}

bool isCased(char32_t c) { return contains(UnicodePropertyRanges::cased, c); }

bool isCaseIgnorable(char32_t c) { return contains(UnicodePropertyRanges::caseIgnorable, c); }

}
