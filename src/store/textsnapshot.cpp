#include "store/textsnapshot.h"

#include <algorithm>

TextSnapshot::TextSnapshot(QString buffer, qsizetype gapStart, qsizetype gapEnd)
    : m_buffer(std::move(buffer))
{
    const QStringView units(m_buffer);
    m_headEnd = std::max(qsizetype(0), gapStart - margin);
    if (m_headEnd > 0 && units[m_headEnd].isLowSurrogate()) {
        --m_headEnd;
    }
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
    for (const QStringView part : parts()) {
        bytes += part.toUtf8();
    }
    return bytes;
}
