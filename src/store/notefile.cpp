#include "store/notefile.h"

#include "store/tabid.h"

#include <QFile>
#include <QStringDecoder>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    // Stateless, so a sequence cut off at the end counts as invalid; a leading BOM is kept as
    // text, since the file is the text exactly.
    QStringDecoder decoder(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace NoteFile
