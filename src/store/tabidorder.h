#pragma once

#include <QUuid>

#include <algorithm>
#include <cstring>
#include <vector>

// QUuid's own order (operator<: the variant first, then the fields), compared inline. QUuid's
// operator< calls variant() and isNull() out of line for both sides of every comparison, which
// was a fifth of a start with thousands of tabs. The same order, so a container keyed with this
// iterates exactly as one keyed with std::less<QUuid>, and the two can be walked side by side.
struct TabIDOrder {
    bool operator()(const QUuid &a, const QUuid &b) const noexcept
    {
        const int variantA = variantOf(a);
        const int variantB = variantOf(b);
        if (variantA != variantB) {
            return variantA < variantB;
        }
        if (a.data1 != b.data1) {
            return a.data1 < b.data1;
        }
        if (a.data2 != b.data2) {
            return a.data2 < b.data2;
        }
        if (a.data3 != b.data3) {
            return a.data3 < b.data3;
        }
        return std::memcmp(a.data4, b.data4, sizeof a.data4) < 0;
    }

    // QUuid::variant(), whose values are in the order operator< compares them. The nil
    // identifier's own (VarUnknown, before NCS) needs no case: it is the least NCS one anyway.
    static int variantOf(const QUuid &id) noexcept
    {
        const uchar top = id.data4[0];
        if ((top & 0x80) == 0x00) {
            return QUuid::NCS;
        }
        if ((top & 0xC0) == 0x80) {
            return QUuid::DCE;
        }
        return (top & 0xE0) == 0xC0 ? QUuid::Microsoft : QUuid::Reserved;
    }
};

// An identifier and where it stands in a list.
struct PlacedTabID {
    QUuid id;
    qsizetype position = 0;
};

// The identifiers of items with their positions, in TabIDOrder and a repeated one by position:
// maps keyed by identifier are filled or read in one pass along it.
template <typename Items, typename IdOf>
[[nodiscard]] std::vector<PlacedTabID> sortedByTabID(const Items &items, IdOf idOf)
{
    std::vector<PlacedTabID> placed;
    placed.reserve(std::size_t(items.size()));
    for (qsizetype position = 0; position < items.size(); ++position) {
        placed.push_back({ idOf(items[position]), position });
    }
    std::sort(placed.begin(), placed.end(), [](const PlacedTabID &a, const PlacedTabID &b) {
        return TabIDOrder()(a.id, b.id) || (a.id == b.id && a.position < b.position);
    });
    return placed;
}
