#include "store/notefile.h"

#include "store/boundedfile.h"
#include "store/tabid.h"

namespace NoteFile {

namespace {

    constexpr QByteArrayView byteOrderMark { "\xef\xbb\xbf" };
    constexpr QLatin1StringView crlf { "\r\n" };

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
        return { Status::Missing, {}, {}, {} };
    case BoundedFile::Outcome::NotRegular:
        return { Status::Special, {}, {}, stamp };
    case BoundedFile::Outcome::TooLarge:
    case BoundedFile::Outcome::Failed:
        return { Status::Unreadable, {}, {}, stamp };
    }
    const DiskFingerprint seen = DiskFingerprint::of(stamp, scratch);
    Format format;
    // A leading byte-order mark, as some editors write, marks the encoding and is dropped.
    format.byteOrderMark = scratch.startsWith(byteOrderMark);
    QString text = QString::fromUtf8(scratch);
    // Invalid bytes decode to U+FFFD, so only a text holding one needs the slower strict check.
    if (text.contains(QChar::ReplacementCharacter) && !scratch.isValidUtf8()) {
        return { Status::Unreadable, {}, {}, seen };
    }
    // Mixed line ends are left as they are: only a file whose every line ends in CR LF is one.
    if (text.contains(crlf) && text.count(crlf) == text.count(u'\n')) {
        format.crlf = true;
        text.replace(crlf, QStringLiteral("\n"));
    }
    return { Status::Text, std::move(text), format, seen };
}

QByteArray encode(const QString &text, const Format &format)
{
    QByteArray bytes = text.toUtf8();
    if (format.crlf) {
        bytes.replace('\n', "\r\n");
    }
    if (format.byteOrderMark) {
        bytes.prepend(byteOrderMark);
    }
    return bytes;
}

} // namespace NoteFile
