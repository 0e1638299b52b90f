#include "store/notefile.h"

#include "store/tabid.h"

#include <QFile>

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
    return readText(path, scratch);
}

std::optional<QString> readText(const QString &path, QByteArray &scratch)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    const qint64 size = file.size();
    scratch.resize(size);
    if (file.read(scratch.data(), size) != size) {
        return std::nullopt;
    }
    const QByteArrayView bytes(scratch.constData(), size);
    // A leading byte-order mark, as some editors write, marks the encoding and is dropped.
    QString text = QString::fromUtf8(bytes);
    // Invalid bytes decode to U+FFFD, so only a text holding one needs the slower strict check.
    if (text.contains(QChar::ReplacementCharacter) && !bytes.isValidUtf8()) {
        return std::nullopt;
    }
    return text;
}

} // namespace NoteFile
