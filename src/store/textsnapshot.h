#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// A note's text as it stood at one moment, taken from its editable buffer without closing the
// gap and without copying more than a few units around it: the buffer is shared, the snapshot
// keeps its own copy of the units near the gap, and EditableText never changes in place a unit
// the snapshot reads. So the writer thread can read it while typing, backspacing and retyping
// go on at the caret.
class TextSnapshot {
public:
    // How many units on each side of the gap the snapshot copies.
    static constexpr qsizetype margin = 4096;

    TextSnapshot() = default;
    // The text is buffer[0, gapStart) and buffer[gapEnd, size).
    TextSnapshot(QString buffer, qsizetype gapStart, qsizetype gapEnd);

    // The units of the shared buffer it reads are [0, headEnd()) and [tailStart(), size).
    [[nodiscard]] qsizetype headEnd() const { return m_headEnd; }
    [[nodiscard]] qsizetype tailStart() const { return m_tailStart; }

    // The text in order (any part may be empty); no part begins or ends inside a surrogate pair.
    [[nodiscard]] std::array<QStringView, 3> parts() const;
    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] QByteArray toUtf8() const;

    // The same UTF-8 a part of at most about chunkUnits units at a time, in order, and nothing
    // once all of it was handed out; a pair of surrogates is never split between two parts.
    class Utf8Chunks {
    public:
        static constexpr qsizetype chunkUnits = 16 * 1024;
        explicit Utf8Chunks(const TextSnapshot &text);
        [[nodiscard]] std::optional<QByteArray> next();

    private:
        std::array<QStringView, 3> m_parts;
        std::size_t m_part = 0;
        qsizetype m_offset = 0;
    };

private:
    QString m_buffer;
    qsizetype m_headEnd = 0;
    QString m_nearGap;
    qsizetype m_tailStart = 0;
};
