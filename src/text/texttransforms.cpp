#include "text/texttransforms.h"

#include "text/graphemes.h"
#include "text/whitespace.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

char32_t firstCodePoint(QStringView cluster)
{
    if (cluster.size() > 1 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(cluster[0], cluster[1]);
    }
    return cluster.isEmpty() ? 0 : cluster[0].unicode();
}

bool endsSentence(QStringView cluster)
{
    return cluster == u"." || cluster == u"!" || cluster == u"?" || cluster == u"\n";
}

// Closing punctuation that lets a moderately short line end its paragraph.
bool endsLikeSentence(QStringView cluster)
{
    static constexpr QStringView endings[]
        = { u".", u"!", u"?", u":", u"\u2026", u"\"", u"\u201D" };
    return std::find(std::begin(endings), std::end(endings), cluster) != std::end(endings);
}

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

QString upperCase(const QString &text) { return text.toUpper(); }

QString lowerCase(const QString &text) { return text.toLower(); }

QString sentenceCase(const QString &text)
{
    const QString lowered = text.toLower();
    QString result;
    result.reserve(lowered.size());
    bool capitalizeNext = true;
    Graphemes::forEach(lowered, [&](QStringView cluster) {
        if (QChar::isLetterOrNumber(firstCodePoint(cluster))) {
            result += capitalizeNext ? cluster.toString().toUpper() : cluster;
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
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QList<Line> lines = trimmedLines(unified);

    qsizetype maxLen = 0;
    for (const Line &line : lines) {
        maxLen = std::max(maxLen, line.clusters.size());
    }
    const bool detectsWrap = maxLen >= 40;
    const qsizetype shortLimit = maxLen * 6 / 10;
    const qsizetype longLimit = maxLen * 85 / 100;

    ParagraphBuilder paragraphs;
    for (const Line &line : lines) {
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
    paragraphs.flush();
    return paragraphs.joined();
}

}
