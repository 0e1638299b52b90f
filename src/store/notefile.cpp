#include "store/notefile.h"

#include "store/boundedfile.h"
#include "store/tabid.h"

namespace NoteFile {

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
    // Stamped first: a file written while it is read then differs from its stamp afterwards.
    const DiskFingerprint stamp = DiskFingerprint::stamp(path);
    switch (BoundedFile::read(path, maximumBytes, scratch)) {
    case BoundedFile::Outcome::Read:
        break;
    case BoundedFile::Outcome::Missing:
        return { Status::Missing, {}, {} };
    case BoundedFile::Outcome::NotRegular:
        return { Status::Special, {}, stamp };
    case BoundedFile::Outcome::TooLarge:
    case BoundedFile::Outcome::Failed:
        return { Status::Unreadable, {}, stamp };
    }
    const DiskFingerprint seen = DiskFingerprint::of(stamp, scratch);
    // A leading byte-order mark, as some editors write, marks the encoding and is dropped.
    QString text = QString::fromUtf8(scratch);
    // Invalid bytes decode to U+FFFD, so only a text holding one needs the slower strict check.
    if (text.contains(QChar::ReplacementCharacter) && !scratch.isValidUtf8()) {
        return { Status::Unreadable, {}, seen };
    }
    return { Status::Text, std::move(text), seen };
}

} // namespace NoteFile
