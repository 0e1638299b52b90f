/*
 * Builds the note texts from fixed word lists and a random generator with a fixed seed. A single
 * writer serves the whole collection: a note is filled paragraph by paragraph and then cut to
 * length, a paragraph is either a run of CJK words or a few sentences, and a sentence picks its
 * words one at a time. Every choice draws from the same generator, so the order of the draws is
 * part of the result. An added draw or a longer word list changes the text that follows, and
 * timings then no longer compare with earlier ones.
 */
#include "notecollection.h"

#include <QStringList>

#include <random>

namespace NoteCollection {
namespace {

    // No word holds a 'q', so single-letter 'q' never hits.
    const QStringList english {
        u"the"_qs,
        u"of"_qs,
        u"and"_qs,
        u"to"_qs,
        u"in"_qs,
        u"is"_qs,
        u"it"_qs,
        u"that"_qs,
        u"was"_qs,
        u"for"_qs,
        u"on"_qs,
        u"are"_qs,
        u"with"_qs,
        u"they"_qs,
        u"be"_qs,
        u"at"_qs,
        u"one"_qs,
        u"have"_qs,
        u"this"_qs,
        u"from"_qs,
        u"by"_qs,
        u"hot"_qs,
        u"word"_qs,
        u"but"_qs,
        u"what"_qs,
        u"some"_qs,
        u"other"_qs,
        u"were"_qs,
        u"all"_qs,
        u"there"_qs,
        u"when"_qs,
        u"up"_qs,
        u"use"_qs,
        u"your"_qs,
        u"how"_qs,
        u"said"_qs,
        u"an"_qs,
        u"each"_qs,
        u"she"_qs,
        u"which"_qs,
        u"their"_qs,
        u"time"_qs,
        u"will"_qs,
        u"way"_qs,
        u"about"_qs,
        u"many"_qs,
        u"then"_qs,
        u"them"_qs,
        u"write"_qs,
        u"would"_qs,
        u"like"_qs,
        u"these"_qs,
        u"her"_qs,
        u"long"_qs,
        u"make"_qs,
        u"thing"_qs,
        u"see"_qs,
        u"him"_qs,
        u"two"_qs,
        u"has"_qs,
        u"look"_qs,
        u"more"_qs,
        u"day"_qs,
        u"could"_qs,
        u"go"_qs,
        u"come"_qs,
        u"did"_qs,
        u"number"_qs,
        u"sound"_qs,
        u"most"_qs,
        u"people"_qs,
        u"together"_qs,
        u"meeting"_qs,
        u"notes"_qs,
        u"remember"_qs,
        u"tomorrow"_qs,
        u"Monday"_qs,
        u"Tuesday"_qs,
        u"project"_qs,
        u"review"_qs,
        u"draft"_qs,
        u"email"_qs,
    };
    // Half of the picks are decomposed in sentence(). ß and Ø have no canonical decomposition, so
    // "Straße" comes out unchanged while "Größe" still splits its ö.
    const QStringList accented {
        u"été"_qs,
        u"café"_qs,
        u"déjà"_qs,
        u"naïve"_qs,
        u"façade"_qs,
        u"crème"_qs,
        u"brûlée"_qs,
        u"Übung"_qs,
        u"Straße"_qs,
        u"Größe"_qs,
        u"mañana"_qs,
        u"señor"_qs,
        u"São"_qs,
        u"coração"_qs,
        u"Việt"_qs,
        u"tiếng"_qs,
        u"Ørsted"_qs,
        u"Škoda"_qs,
        u"élève"_qs,
        u"où"_qs,
        u"Noël"_qs,
        u"résumé"_qs,
        u"fiancée"_qs,
        u"Zürich"_qs,
    };
    // Strung together without spaces in paragraph(), so a whole run has no word breaks.
    const QStringList cjk {
        u"会议"_qs,
        u"明天"_qs,
        u"记录"_qs,
        u"项目"_qs,
        u"今日は"_qs,
        u"メモ"_qs,
        u"東京"_qs,
        u"ありがとう"_qs,
        u"中文"_qs,
        u"日本語"_qs,
        u"文字"_qs,
        u"检查"_qs,
    };
    // The entries differ in length: ✅ is one UTF-16 unit, a flag is two surrogate pairs or 4
    // units, and the family of three joined by ZWJ is 8.
    const QStringList emoji {
        u"😀"_qs,
        u"👍🏽"_qs,
        u"🎉"_qs,
        u"❤️"_qs,
        u"👩‍💻"_qs,
        u"🇫🇷"_qs,
        u"🇯🇵"_qs,
        u"✅"_qs,
        u"🙂"_qs,
        u"👨‍👩‍👧"_qs,
    };

    // Carries the generator's state from one note to the next, which is why successive notes
    // differ.
    class Writer {
    public:
        explicit Writer(quint32 seed)
            : m_random(seed)
        {
        }

        // Returns exactly the given number of units, or an empty string for zero. The last
        // paragraph usually overshoots and is cut, possibly inside a word or an emoji sequence.
        QString note(qsizetype units)
        {
            QString text;
            text.reserve(units + 64);
            while (text.size() < units) {
                paragraph(text);
            }
            text.truncate(units);
            // Never end inside a surrogate pair.
            if (!text.isEmpty() && text.back().isHighSurrogate()) {
                // Replaced rather than removed, to keep the length exact.
                text.back() = u'.';
            }
            return text;
        }

    private:
        // Gives 0 to bound - 1; bound must not be zero. The C++ standard fixes the output of
        // mt19937 but not that of its distributions, so the plain remainder gives the same numbers
        // with every standard library.
        quint32 below(quint32 bound) { return static_cast<quint32>(m_random() % bound); }
        const QString &pick(const QStringList &words)
        {
            return words[below(static_cast<quint32>(words.size()))];
        }

        void paragraph(QString &text)
        {
            const quint32 kind = below(20);
            // Of the 20 kinds, 0 and 1 give CJK (10 %), 2 to 4 prose rich in accents (15 %) and
            // the rest ordinary prose (75 %).
            if (kind < 2) {
                // The length is drawn once, before the loop: 20 to 79 words.
                for (quint32 i = 0, n = 20 + below(60); i < n; ++i) {
                    text += pick(cjk);
                }
                text += u"。\n"_qs;
                return;
            }
            for (quint32 s = 0, sentences = 2 + below(5); s < sentences; ++s) {
                sentence(text, kind < 5);
            }
            text += u'\n';
        }

        void sentence(QString &text, bool accentedParagraph)
        {
            // 5 to 16 words, joined by single spaces.
            for (quint32 w = 0, words = 5 + below(12); w < words; ++w) {
                if (w > 0) {
                    text += u' ';
                }
                // One word in three is accented in an accented paragraph, one in 40 elsewhere.
                const bool accentedWord = below(accentedParagraph ? 3 : 40) == 0;
                QString word = accentedWord ? pick(accented) : pick(english);
                if (accentedWord && below(2) == 0) {
                    // Form D splits each é into e and a combining accent, so "été" grows from 3
                    // units to 5.
                    word = word.normalized(QString::NormalizationForm_D);
                }
                if (w == 0) {
                    // Changes the first unit only; in a decomposed word that is the base letter,
                    // and its accent stays behind it.
                    word[0] = word[0].toUpper();
                }
                text += word;
                if (below(60) == 0) {
                    text += u' ' + pick(emoji);
                }
            }
            text += u". "_qs;
        }

        std::mt19937 m_random;
    };

} // namespace

QList<TextSearch::Note> generate(int noteCount, qsizetype unitsPerNote)
{
    // Because the draws run on from note to note, a smaller collection is the beginning of a
    // larger one with the same note size.
    Writer writer(20261220);
    QList<TextSearch::Note> notes;
    for (int i = 0; i < noteCount; ++i) {
        // Numbered from 1, as a QUuid of all zeros would be the null id.
        const QUuid id(quint32(i + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        notes.append({ id, writer.note(unitsPerNote) });
    }
    return notes;
}

} // namespace NoteCollection
