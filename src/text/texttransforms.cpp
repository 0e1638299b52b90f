/*
 * Changes the case of a text and rejoins hard-wrapped lines into paragraphs. Sentence case builds
 * on lowerCase, then capitalizes cluster by cluster. Removing line breaks first cuts the text into
 * trimmed lines, derives length limits from the longest one, and feeds the lines to
 * ParagraphBuilder, which is flushed wherever a paragraph is judged to end.
 */
#include "text/texttransforms.h"

#include "text/codepoints.h"
#include "text/graphemes.h"
#include "text/unicodeproperties.h"
#include "text/whitespace.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

char32_t firstCodePoint(QStringView cluster)
{
    return cluster.isEmpty() ? 0 : CodePoints::at(cluster, 0).codePoint;
}

// Whether a cased code point comes next, looking from at towards step (+1 or -1) past
// case-ignorable ones; a code point that is both counts as cased.
bool casedBeyond(QStringView text, qsizetype at, int step)
{
    // Here at is a gap between code points: forwards the one starting there is read, backwards the
    // one ending there.
    while (step > 0 ? at < text.size() : at > 0) {
        const CodePoints::Decoded decoded
            = step > 0 ? CodePoints::at(text, at) : CodePoints::endingAt(text, at);
        if (UnicodeProperties::isCased(decoded.codePoint)) {
            return true;
        }
        if (!UnicodeProperties::isCaseIgnorable(decoded.codePoint)) {
            return false;
        }
        at += step * decoded.width;
    }
    return false;
}

// The capital sigma at a word's end lowers to the final form (the Final_Sigma condition): a
// cased letter precedes it and none follows it, with only case-ignorable code points between.
bool isFinalSigma(QStringView text, qsizetype at)
{
    // The sigma is one UTF-16 unit, so at + 1 is the gap behind it. In "ΟΔΟΣ" the last letter
    // qualifies; a sigma standing alone does not, as nothing cased precedes it.
    return casedBeyond(text, at, -1) && !casedBeyond(text, at + 1, +1);
}

bool endsSentence(QStringView cluster)
{
    return cluster == u"." || cluster == u"!" || cluster == u"?" || cluster == u"\n";
}

// Closing punctuation that lets a moderately short line end its paragraph.
bool endsLikeSentence(QStringView cluster)
{
    // Only a line's last cluster is compared, so a full stop inside closing quotes is recognized
    // by the quote.
    static constexpr QStringView endings[]
        = { u".", u"!", u"?", u":", u"\u2026", u"\"", u"\u201D" };
    return std::find(std::begin(endings), std::end(endings), cluster) != std::end(endings);
}

// Both members are views: the string the lines were cut from must outlive them unchanged.
struct Line {
    QStringView text;
    QList<QStringView> clusters;
};

QList<Line> trimmedLines(const QString &text)
{
    QList<Line> lines;
    for (QStringView piece : QStringView(text).split(u'\n')) {
        const QStringView line = Whitespace::trimmedHorizontal(piece);
        lines.append({ line, Graphemes::split(line) });
    }
    return lines;
}

class ParagraphBuilder {
public:
    // The line must not be empty, since its first cluster may be read. A hyphen is dropped only
    // before a letter: "exam-" and "ple" give "example", while "1990-" and "2000" give "1990-
    // 2000".
    void join(const Line &line)
    {
        if (m_current.isEmpty()) {
            m_current = line.text.toString();
        } else if (m_current.endsWith(u'-') && QChar::isLetter(firstCodePoint(line.clusters[0]))) {
            m_current.chop(1);
            m_current += line.text;
        } else {
            m_current += u' ';
            m_current += line.text;
        }
    }

    void flush()
    {
        if (!m_current.isEmpty()) {
            // Leaves m_current empty, which join() takes as the start of a new paragraph.
            m_paragraphs.append(std::exchange(m_current, QString()));
        }
    }

    QString joined() const { return m_paragraphs.join(u"\n\n"); }

private:
    QStringList m_paragraphs;
    QString m_current;
};

}

namespace TextTransforms {

// The result can be longer than the input: "ß" becomes "SS".
QString upperCase(const QString &text) { return text.toUpper(); }

// QString::toLower maps code point by code point; only the capital sigma needs its context.
QString lowerCase(const QString &text)
{
    constexpr char16_t capitalSigma = u'\u03A3';
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    // Stretches between sigmas are lowered on their own, while each sigma's context is read from
    // the whole original text.
    for (qsizetype at = text.indexOf(capitalSigma); at >= 0;
         at = text.indexOf(capitalSigma, at + 1)) {
        result += QStringView(text).sliced(start, at - start).toString().toLower();
        result += isFinalSigma(text, at) ? u'\u03C2' : u'\u03C3';
        start = at + 1;
    }
    result += QStringView(text).sliced(start).toString().toLower();
    return result;
}

QString sentenceCase(const QString &text)
{
    const QString lowered = lowerCase(text);
    QString result;
    result.reserve(lowered.size());
    bool capitalizeNext = true;
    Graphemes::forEach(lowered, [&](QStringView cluster) {
        if (UnicodeProperties::isAlphabeticOrNumeric(firstCodePoint(cluster))) {
            result += capitalizeNext ? cluster.toString().toUpper() : cluster;
            // A digit uses up the capital too: "hello. 3 apples" becomes "Hello. 3 apples". Spaces
            // and quotes leave it pending.
            capitalizeNext = false;
        } else {
            result += cluster;
            capitalizeNext = capitalizeNext || endsSentence(cluster);
        }
    });
    return result;
}

QString removeLineBreaks(const QString &text)
{
    QString unified = text;
    // Lines are cut at LF alone, so CR LF pairs are reduced to it first.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QList<Line> lines = trimmedLines(unified);

    qsizetype maxLen = 0;
    for (const Line &line : lines) {
        maxLen = std::max(maxLen, line.clusters.size());
    }
    // Below 40 clusters the lengths say too little about wrapping, and only blank lines separate
    // paragraphs.
    const bool detectsWrap = maxLen >= 40;
    // With a longest line of 80 the limits are 48 and 68: a line of 47 ends its paragraph, one of
    // 48 to 68 does so only with closing punctuation, and one of 69 runs on. Multiplying before
    // dividing keeps the precision.
    const qsizetype shortLimit = maxLen * 6 / 10;
    const qsizetype longLimit = maxLen * 85 / 100;

    ParagraphBuilder paragraphs;
    for (const Line &line : lines) {
        // Skipping blank lines also protects the reads of the first and last cluster below.
        // Several in a row make one break, as flushing nothing adds nothing.
        if (line.clusters.isEmpty()) {
            paragraphs.flush();
            continue;
        }
        paragraphs.join(line);
        const qsizetype length = line.clusters.size();
        if (detectsWrap
            && (length < shortLimit
                || (endsLikeSentence(line.clusters.last()) && length <= longLimit))) {
            paragraphs.flush();
        }
    }
    // The last paragraph may have met neither a blank line nor a short one.
    paragraphs.flush();
    return paragraphs.joined();
}

}
