#include "store/editabletext.h"

#include "store/notefile.h"
#include "store/notetext.h"

#include <algorithm>
#include <cstring>

namespace {

// The smallest gap worth a reallocation; beyond it, an eighth of the note, so a long note is
// copied once per many keystrokes.
constexpr qsizetype minimumGap = 256;

void moveUnits(QChar *to, const QChar *from, qsizetype count)
{
    // An empty view may have no data at all, which memmove must not be given.
    if (count > 0) {
        std::memmove(to, from, size_t(count) * sizeof(QChar));
    }
}

} // namespace

EditableText::EditableText(QString text)
    : m_buffer(std::move(text))
{
}

EditableText::EditableText(const EditableText &other)
    : m_buffer(other.m_buffer)
    , m_gapStart(other.m_gapStart)
    , m_gapLength(other.m_gapLength)
    , m_savedSize(other.m_savedSize)
{
    other.m_unreadStart = other.m_unreadEnd = 0;
}

EditableText &EditableText::operator=(const EditableText &other)
{
    m_buffer = other.m_buffer;
    m_gapStart = other.m_gapStart;
    m_gapLength = other.m_gapLength;
    m_savedSize = other.m_savedSize;
    m_unreadStart = m_unreadEnd = 0;
    other.m_unreadStart = other.m_unreadEnd = 0;
    return *this;
}

QStringView EditableText::beforeGap() const { return QStringView(m_buffer).first(m_gapStart); }

QStringView EditableText::afterGap() const
{
    return QStringView(m_buffer).sliced(m_gapStart + m_gapLength);
}

bool EditableText::isBlank() const
{
    return NoteText::isBlank(beforeGap()) && NoteText::isBlank(afterGap());
}

const QString &EditableText::toString() const
{
    closeGap();
    // The caller may keep a copy of the buffer now.
    m_unreadStart = m_unreadEnd = 0;
    return m_buffer;
}

TextSnapshot EditableText::snapshot() const
{
    const bool onlyOwner = m_buffer.isDetached();
    TextSnapshot snapshot(m_buffer, m_gapStart, m_gapStart + m_gapLength);
    if (onlyOwner) {
        m_unreadStart = snapshot.headEnd();
        m_unreadEnd = snapshot.tailStart();
    } else {
        m_unreadStart = std::max(m_unreadStart, snapshot.headEnd());
        m_unreadEnd = std::max(m_unreadStart, std::min(m_unreadEnd, snapshot.tailStart()));
    }
    return snapshot;
}

qint64 EditableText::savedSizeAfter(
    qsizetype position, qsizetype length, QStringView inserted) const
{
    if (m_savedSize < 0) {
        m_savedSize = NoteFile::savedSize(beforeGap()) + NoteFile::savedSize(afterGap());
    }
    // The removed units, on either side of the gap.
    const QStringView before = beforeGap();
    const QStringView after = afterGap();
    const qsizetype end = position + length;
    const qsizetype beforeFrom = std::min(position, before.size());
    const qsizetype beforeTo = std::min(end, before.size());
    const qsizetype afterFrom = std::max(position, before.size()) - before.size();
    const qsizetype afterTo = std::max(end, before.size()) - before.size();
    return m_savedSize - NoteFile::savedSize(before.sliced(beforeFrom, beforeTo - beforeFrom))
        - NoteFile::savedSize(after.sliced(afterFrom, afterTo - afterFrom))
        + NoteFile::savedSize(inserted);
}

bool EditableText::mayWriteInPlace(qsizetype from, qsizetype to) const
{
    return m_buffer.isDetached() || from == to || (from >= m_unreadStart && to <= m_unreadEnd);
}

QChar *EditableText::unitsInPlace() const
{
    // Shared only with snapshots, which do not read the units changed (mayWriteInPlace): a
    // detach here would copy the whole note for nothing.
    return m_buffer.isDetached() ? m_buffer.data() : const_cast<QChar *>(m_buffer.constData());
}

bool EditableText::replace(qsizetype position, qsizetype length, const QString &replacement)
{
    if (position < 0 || length < 0 || position > size() - length) {
        return false;
    }
    // A copy: the replacement may be this very text, read out before, whose buffer goes below.
    const QString inserted = replacement;
    moveGapTo(position);
    // The units to replace now follow the gap.
    if (QStringView(m_buffer).sliced(m_gapStart + m_gapLength, length) == inserted) {
        return false;
    }
    if (m_savedSize >= 0) {
        m_savedSize += NoteFile::savedSize(inserted)
            - NoteFile::savedSize(QStringView(m_buffer).sliced(m_gapStart + m_gapLength, length));
    }
    const qsizetype growth = inserted.size() - length;
    if (growth > m_gapLength || !mayWriteInPlace(m_gapStart, m_gapStart + inserted.size())) {
        widenGap(std::max(growth, qsizetype(0)));
    }
    moveUnits(unitsInPlace() + m_gapStart, inserted.constData(), inserted.size());
    m_gapStart += inserted.size();
    m_gapLength -= growth;
    return true;
}

void EditableText::moveGapTo(qsizetype position)
{
    // Without a gap there is nothing to move, and a shared text is not copied for it.
    if (m_gapLength == 0 || position == m_gapStart) {
        m_gapStart = position;
        return;
    }
    // The units that move land where a snapshot reads: the text goes to a fresh buffer first.
    const bool backwards = position < m_gapStart;
    if (!mayWriteInPlace(backwards ? position + m_gapLength : m_gapStart,
            backwards ? m_gapStart + m_gapLength : position)) {
        widenGap(0);
    }
    QChar *units = unitsInPlace();
    if (position < m_gapStart) {
        moveUnits(units + position + m_gapLength, units + position, m_gapStart - position);
    } else {
        moveUnits(units + m_gapStart, units + m_gapStart + m_gapLength, position - m_gapStart);
    }
    m_gapStart = position;
}

qsizetype EditableText::gapFor(qsizetype size) { return std::max(minimumGap, size / 8); }

void EditableText::widenGap(qsizetype needed)
{
    const qsizetype gap = std::max(needed, gapFor(size()));
    const qsizetype afterStart = m_gapStart + m_gapLength;
    const qsizetype afterSize = m_buffer.size() - afterStart;
    const qsizetype widened = m_gapStart + gap + afterSize;
    // Only the units after the gap move; a long note read with room to spare is not copied.
    if (m_buffer.isDetached() && gap >= m_gapLength && widened <= m_buffer.capacity()) {
        m_buffer.resize(widened);
        QChar *units = m_buffer.data();
        moveUnits(units + m_gapStart + gap, units + afterStart, afterSize);
        m_gapLength = gap;
        return;
    }
    const QStringView before = beforeGap();
    const QStringView after = afterGap();
    QString buffer(before.size() + gap + after.size(), Qt::Uninitialized);
    moveUnits(buffer.data(), before.data(), before.size());
    moveUnits(buffer.data() + before.size() + gap, after.data(), after.size());
    m_buffer = std::move(buffer);
    m_gapLength = gap;
}

void EditableText::closeGap() const
{
    if (m_gapLength == 0) {
        return;
    }
    if (!m_buffer.isDetached()) {
        // A snapshot reads the units after the gap: join the parts in a fresh string instead.
        QString joined;
        joined.reserve(size());
        joined.append(beforeGap()).append(afterGap());
        m_buffer = std::move(joined);
        m_gapStart = m_buffer.size();
        m_gapLength = 0;
        return;
    }
    const qsizetype length = size();
    QChar *units = m_buffer.data();
    moveUnits(units + m_gapStart, units + m_gapStart + m_gapLength, length - m_gapStart);
    m_buffer.resize(length);
    m_gapStart = length;
    m_gapLength = 0;
}
