/*
 * Parses the tab manifest straight from its bytes in one pass, without building a JSON tree. One
 * Scanner, passed by reference, holds the only position; readObject and records drive it through
 * the nesting, and the key callbacks pull each value from it in turn. It accepts a narrow form of
 * JSON: an unknown or repeated key, an escape in a string or an exponent in a number ends the
 * whole read with an empty result. An empty result therefore does not prove that the input is
 * invalid JSON.
 */
#include "store/compactmanifest.h"

#include "store/tabid.h"

#include <charconv>
#include <cmath>

namespace CompactManifest {

namespace {

    // Whole numbers of up to 15 digits are exact as doubles too, however JSON reads them.
    constexpr qsizetype maximumDigits = 15;

    // A cursor over the caller's bytes, which it does not copy: they must outlive the scanner and
    // the views string() returns. White space is skipped before a token, not after it, which is
    // why atEnd skips it too.
    class Scanner {
    public:
        explicit Scanner(QByteArrayView json)
            : m_at(json.begin())
            , m_end(json.end())
        {
        }

        // Skips JSON's white space, then takes c.
        bool take(char c)
        {
            skipSpace();
            if (m_at == m_end || *m_at != c) {
                return false;
            }
            ++m_at;
            return true;
        }

        bool atEnd()
        {
            skipSpace();
            return m_at == m_end;
        }

        // A string of printable ASCII without escapes.
        std::optional<QByteArrayView> string()
        {
            if (!take('"')) {
                return std::nullopt;
            }
            const char *start = m_at;
            while (m_at != m_end && *m_at != '"') {
                // Bytes from 0x80 up are refused whether char is signed or not: as negative values
                // they fall below 0x20, as positive ones above 0x7E.
                if (*m_at < 0x20 || *m_at > 0x7E || *m_at == '\\') {
                    return std::nullopt;
                }
                ++m_at;
            }
            if (m_at == m_end) {
                return std::nullopt;
            }
            return QByteArrayView(start, m_at++);
        }

        std::optional<QUuid> id()
        {
            const std::optional<QByteArrayView> text = string();
            return text ? TabID::parse(QLatin1StringView(*text)) : std::nullopt;
        }

        // -?(0|[1-9][0-9]*), at most 15 digits, not "-0", and no fraction or exponent after it.
        std::optional<qint64> integer()
        {
            skipSpace();
            const bool negative = m_at != m_end && *m_at == '-';
            const char *digits = negative ? m_at + 1 : m_at;
            const char *after = digits;
            while (after != m_end && *after >= '0' && *after <= '9') {
                ++after;
            }
            const qsizetype count = after - digits;
            // A refusal leaves the position at the number's first character, which number() relies
            // on. "007" and "-0" are refused here, and "1.5" because of the dot after its digit.
            if (count == 0 || count > maximumDigits || (*digits == '0' && (count > 1 || negative))
                || (after != m_end && (*after == '.' || *after == 'e' || *after == 'E'))) {
                return std::nullopt;
            }
            // Fifteen digits stay far below the qint64 limit, so this cannot overflow; "-12"
            // builds 1, then 12, and is negated at the end.
            qint64 value = 0;
            for (const char *digit = digits; digit != after; ++digit) {
                value = value * 10 + (*digit - '0');
            }
            m_at = after;
            return negative ? -value : value;
        }

        // A whole number as above, or one with a fraction: -?(0|[1-9][0-9]*)\.[0-9]+, finite.
        std::optional<double> number()
        {
            skipSpace();
            const char *start = m_at;
            // For "12.5", integer() refuses at the dot without moving on; the scan below then
            // finds the digits 12 and the fraction 5, and from_chars reads 12.5. A whole number of
            // 16 digits fails both ways, since the second needs a dot.
            if (const std::optional<qint64> whole = integer()) {
                return double(*whole);
            }
            const char *at = start != m_end && *start == '-' ? start + 1 : start;
            const char *digits = at;
            while (at != m_end && *at >= '0' && *at <= '9') {
                ++at;
            }
            if (at == digits || (*digits == '0' && at - digits > 1) || at == m_end || *at != '.') {
                return std::nullopt;
            }
            const char *fraction = ++at;
            while (at != m_end && *at >= '0' && *at <= '9') {
                ++at;
            }
            if (at == fraction || (at != m_end && (*at == 'e' || *at == 'E'))) {
                return std::nullopt;
            }
            double value = 0;
            // from_chars does not depend on the locale, and the check on ptr ensures the whole
            // range was used.
            const std::from_chars_result read = std::from_chars(start, at, value);
            if (read.ec != std::errc() || read.ptr != at || !std::isfinite(value)) {
                return std::nullopt;
            }
            m_at = at;
            return value;
        }

    private:
        void skipSpace()
        {
            while (m_at != m_end
                && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
                ++m_at;
            }
        }

        const char *m_at;
        const char *m_end;
    };

    // The members of an object, each key read once by field: the callback reads the value of
    // a key it knows and answers false for any other. False for anything else.
    template <typename Field> bool readObject(Scanner &scanner, Field field)
    {
        if (!scanner.take('{')) {
            return false;
        }
        if (scanner.take('}')) {
            return true;
        }
        // A comma must be followed by another key, so a trailing comma fails when string() meets
        // the closing brace.
        do {
            const std::optional<QByteArrayView> key = scanner.string();
            if (!key || !scanner.take(':') || !field(*key)) {
                return false;
            }
        } while (scanner.take(','));
        return scanner.take('}');
    }

    // Once each: a key given twice is left to the JSON decoding, which keeps one of them.
    template <typename T, typename Read> bool readOnce(std::optional<T> &into, Read read)
    {
        if (into) {
            return false;
        }
        // A failed read leaves into empty and returns false, which ends the object being read.
        into = read();
        return into.has_value();
    }

    std::optional<TabRecord> record(Scanner &scanner)
    {
        std::optional<QUuid> id;
        std::optional<qint64> color;
        std::optional<double> textSize;
        std::optional<qint64> paper;
        const bool read = readObject(scanner, [&](QByteArrayView key) {
            if (key == "id") {
                return readOnce(id, [&] { return scanner.id(); });
            }
            if (key == "color") {
                return readOnce(color, [&] { return scanner.integer(); });
            }
            if (key == "textSize") {
                return readOnce(textSize, [&] { return scanner.number(); });
            }
            if (key == "paper") {
                return readOnce(paper, [&] { return scanner.integer(); });
            }
            return false;
        });
        // textSize and paper may be missing and then stay empty; id and color may not.
        if (!read || !id || !color) {
            return std::nullopt;
        }
        return TabRecord { *id, *color, textSize, paper };
    }

    std::optional<QList<TabRecord>> records(Scanner &scanner)
    {
        if (!scanner.take('[')) {
            return std::nullopt;
        }
        QList<TabRecord> tabs;
        // An empty list is valid and differs from a missing tabs key, which read() refuses.
        if (scanner.take(']')) {
            return tabs;
        }
        do {
            std::optional<TabRecord> tab = record(scanner);
            if (!tab) {
                return std::nullopt;
            }
            tabs.append(*tab);
        } while (scanner.take(','));
        return scanner.take(']') ? std::optional(std::move(tabs)) : std::nullopt;
    }

} // namespace

std::optional<Manifest> read(QByteArrayView json)
{
    Scanner scanner(json);
    std::optional<qint64> version;
    std::optional<QList<TabRecord>> tabs;
    std::optional<QUuid> active;
    const bool read = readObject(scanner, [&](QByteArrayView key) {
        if (key == "version") {
            return readOnce(version, [&] { return scanner.integer(); });
        }
        if (key == "tabs") {
            return readOnce(tabs, [&] { return records(scanner); });
        }
        if (key == "active") {
            return readOnce(active, [&] { return scanner.id(); });
        }
        return false;
    });
    // Anything but white space after the closing brace fails the read. active may be absent, but
    // an explicit null is refused because id() wants a string.
    if (!read || !scanner.atEnd() || !version || !tabs) {
        return std::nullopt;
    }
    return Manifest { *version, std::move(*tabs), active };
}

} // namespace CompactManifest
