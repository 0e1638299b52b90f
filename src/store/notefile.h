#pragma once

#include "store/diskfingerprint.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

// One note's file: the text exactly, as UTF-8, named by the tab identifier + ".txt".
namespace NoteFile {

inline constexpr QLatin1StringView suffix { ".txt" };
// A larger file is no note typed here: it is not read, and it counts as unreadable.
inline constexpr qint64 maximumBytes = 32 * 1024 * 1024;

enum class Status {
    Text,
    Missing,
    // Not UTF-8, larger than maximumBytes or failing to read: someone's data, kept as it is.
    Unreadable,
    // A FIFO, device or socket, or a link to one: never read, written or removed.
    Special,
};

// How a file made on another system writes its text, kept when the note is written again: a
// leading byte-order mark, and CR LF line ends (when every line ends so). In memory a note's
// lines always end in a bare LF.
struct Format {
    bool byteOrderMark = false;
    bool crlf = false;
    friend bool operator==(const Format &, const Format &) = default;
};

// Why a file is Unreadable. A file that holds no note this program can show is set aside into
// the archive at once, where the user finds it; one that merely failed to read (no descriptor
// left, no permission) may read the next time, so it stays until something would replace it.
enum class Unreadable { ReadFailed, NotText, TooLarge };

struct Contents {
    Status status = Status::Missing;
    Unreadable unreadable = Unreadable::ReadFailed;
    QString text;
    Format format;
    // The file as it was just before it was read, with the bytes that were read.
    DiskFingerprint seen;
};

[[nodiscard]] QString fileName(const QUuid &id);
// The identifier a note file's name stands for, if it is one.
[[nodiscard]] std::optional<QUuid> idFromFileName(const QString &fileName);
// The file's text; nothing when it is missing, special, unreadable or not valid UTF-8.
[[nodiscard]] std::optional<QString> readText(const QString &path);
// Whether the note text, with removed units at position replaced by inserted, is still a note
// that fits in maximumBytes when saved, whatever format its file keeps. Edits that would pass the
// limit are refused where they are made: a larger file is one the next start cannot read.
[[nodiscard]] bool editFits(
    QStringView text, qsizetype position, qsizetype removed, QStringView inserted);
// True when any text of length UTF-16 units fits, so an editor need not look at the text.
[[nodiscard]] bool surelyFits(qint64 length);
// The bytes text takes in a file of any format it keeps: UTF-8, each line feed as CR LF. A sum
// over its units, so the size of a text is the sum of the sizes of its parts.
[[nodiscard]] qint64 savedSize(QStringView text);
// Whether a text of that saved size, with a byte-order mark, fits in maximumBytes.
[[nodiscard]] bool savedSizeFits(qint64 size);
// The bytes of a note file holding text in format.
[[nodiscard]] QByteArray encode(const QString &text, const Format &format = {});
// The same for text already in UTF-8 with LF line ends, or for one part of it written after the
// other: only the part that starts the file gets the byte-order mark.
[[nodiscard]] QByteArray encodeUtf8(QByteArray utf8, const Format &format, bool startsFile = true);
// What the file holds, read through scratch, which a caller reading many files reuses so that
// the raw bytes cost no allocation per file.
[[nodiscard]] Contents read(const QString &path, QByteArray &scratch);

} // namespace NoteFile
