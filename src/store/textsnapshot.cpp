/*
 * Shares the gap buffer, copies only the units near the gap, and reads the text back as three
 * parts, which Utf8Chunks encodes piece by piece and toUtf8 joins.
 */
#include "store/textsnapshot.h"

#include <algorithm>

TextSnapshot::TextSnapshot(QString buffer, qsizetype gapStart, qsizetype gapEnd)
    : m_buffer(std::move(buffer))
{
    const QStringView units(m_buffer);
    m_headEnd = std::max(qsizetype(0), gapStart - margin);
    // Half a surrogate pair cannot be encoded, so the cut moves away from the gap and the copy
    // takes the whole pair.
    if (m_headEnd > 0 && units[m_headEnd].isLowSurrogate()) {
        --m_headEnd;
    }
    // With gapEnd 9000 and 10000 units, 13096 is clamped to 10000 and the tail is empty.
    m_tailStart = std::min(units.size(), gapEnd + margin);
    if (m_tailStart < units.size() && units[m_tailStart].isLowSurrogate()) {
        ++m_tailStart;
    }
    m_nearGap.reserve(gapStart - m_headEnd + m_tailStart - gapEnd);
    m_nearGap.append(units.sliced(m_headEnd, gapStart - m_headEnd))
        .append(units.sliced(gapEnd, m_tailStart - gapEnd));
}

std::array<QStringView, 3> TextSnapshot::parts() const
{
    const QStringView units(m_buffer);
    return { units.first(m_headEnd), m_nearGap, units.sliced(m_tailStart) };
}

qsizetype TextSnapshot::size() const
{
    return m_headEnd + m_nearGap.size() + (m_buffer.size() - m_tailStart);
}

QByteArray TextSnapshot::toUtf8() const
{
    QByteArray bytes;
    Utf8Chunks chunks(*this);
    while (const std::optional<QByteArray> part = chunks.next()) {
        bytes += *part;
    }
    return bytes;
}

TextSnapshot::Utf8Chunks::Utf8Chunks(const TextSnapshot &text)
    : m_parts(text.parts())
{
}

std::optional<QByteArray> TextSnapshot::Utf8Chunks::next()
{
    // Skips empty parts in a row, which would otherwise come out as empty chunks.
    while (m_part < m_parts.size() && m_offset == m_parts[m_part].size()) {
        ++m_part;
        m_offset = 0;
    }
    if (m_part == m_parts.size()) {
        return std::nullopt;
    }
    const QStringView part = m_parts[m_part];
    qsizetype end = std::min(part.size(), m_offset + chunkUnits);
    // A chunk takes one unit more rather than split a pair.
    if (end < part.size() && part[end].isLowSurrogate()) {
        ++end;
    }
    const QByteArray bytes = part.sliced(m_offset, end - m_offset).toUtf8();
    m_offset = end;
    return bytes;
}
