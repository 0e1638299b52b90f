#include "store/notefile.h"

#include "store/boundedfile.h"
#include "store/editabletext.h"
#include "store/tabid.h"

#include <QStringDecoder>

namespace NoteFile {

namespace {

    constexpr QByteArrayView byteOrderMark { "\xef\xbb\xbf" };
    constexpr QLatin1StringView crlf { "\r\n" };

    // Below this the first edit's copy of the note is too small to notice.
    constexpr qsizetype roomWorthKeeping = 64 * 1024;

    // As QString::fromUtf8, into a buffer with room left for the first edit's gap: the first key
    // into a long note then moves the units after the caret instead of copying the whole note.
    QString decodedWithRoomToEdit(QByteArrayView bytes)
    {
        if (bytes.size() < roomWorthKeeping) {
            return QString::fromUtf8(bytes);
        }
        // No more units than bytes.
        QString text(bytes.size() + EditableText::gapFor(bytes.size()), Qt::Uninitialized);
        // Stateless: an unfinished sequence at the end decodes to U+FFFD, as fromUtf8 gives it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text.resize(decoder.appendToBuffer(text.data(), bytes) - text.constData());
        return text;
    }

} // namespace

QString fileName(const QUuid &id) { return TabID::canonical(id) + suffix; }

std::optional<QUuid> idFromFileName(const QString &fileName)
{
    if (!fileName.endsWith(suffix)) {
        return std::nullopt;
    }
    return TabID::parse(QStringView(fileName).chopped(suffix.size()));
}

std::optional<QString> readText(const QString &path)
{
    QByteArray scratch;
    Contents contents = read(path, scratch);
    return contents.status == Status::Text ? std::optional(std::move(contents.text)) : std::nullopt;
}

Contents read(const QString &path, QByteArray &scratch)
{
    // Stamped as opened, before the read: a file written while it is read then differs from its
    // stamp afterwards.
    DiskFingerprint stamp;
    switch (BoundedFile::read(path, maximumBytes, scratch, &stamp)) {
    case BoundedFile::Outcome::Read:
        break;
    case BoundedFile::Outcome::Missing:
        return { Status::Missing, {}, {}, {}, {} };
    case BoundedFile::Outcome::NotRegular:
        return { Status::Special, {}, {}, {}, stamp };
    case BoundedFile::Outcome::TooLarge:
        return { Status::Unreadable, Unreadable::TooLarge, {}, {}, stamp };
    case BoundedFile::Outcome::Failed:
        return { Status::Unreadable, Unreadable::ReadFailed, {}, {}, stamp };
    }
    const DiskFingerprint seen = DiskFingerprint::of(stamp, scratch);
    Format format;
    // A leading byte-order mark, as some editors write, marks the encoding and is dropped.
    format.byteOrderMark = scratch.startsWith(byteOrderMark);
    QString text = decodedWithRoomToEdit(scratch);
    // Invalid bytes decode to U+FFFD, so only a text holding one needs the slower strict check.
    if (text.contains(QChar::ReplacementCharacter) && !scratch.isValidUtf8()) {
        return { Status::Unreadable, Unreadable::NotText, {}, {}, seen };
    }
    // Mixed line ends are left as they are: only a file whose every line ends in CR LF is one.
    if (text.contains(crlf) && text.count(crlf) == text.count(u'\n')) {
        format.crlf = true;
        text.replace(crlf, QStringLiteral("\n"));
    }
    return { Status::Text, {}, std::move(text), format, seen };
}

qint64 savedSize(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes += unit < 0x80     ? (unit == u'\n' ? 2 : 1)
            : unit < 0x800       ? 2
            : c.isLowSurrogate() ? 1
                                 : 3;
    }
    return bytes;
}

bool savedSizeFits(qint64 size) { return size + byteOrderMark.size() <= maximumBytes; }

bool surelyFits(qint64 length)
{
    // Three bytes a unit and a byte-order mark are the most any text takes.
    return length * 3 + byteOrderMark.size() <= maximumBytes;
}

bool editFits(QStringView text, qsizetype position, qsizetype removed, QStringView inserted)
{
    if (surelyFits(qint64(text.size()) - removed + inserted.size())) {
        return true;
    }
    return savedSizeFits(savedSize(text.left(position)) + savedSize(inserted)
        + savedSize(text.sliced(qMin(text.size(), position + removed))));
}

QByteArray encode(const QString &text, const Format &format)
{
    return encodeUtf8(text.toUtf8(), format);
}

QByteArray encodeUtf8(QByteArray bytes, const Format &format, bool startsFile)
{
    if (format.crlf) {
        bytes.replace('\n', "\r\n");
    }
    if (format.byteOrderMark && startsFile) {
        bytes.prepend(byteOrderMark);
    }
    return bytes;
}

} // namespace NoteFile
