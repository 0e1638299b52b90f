#pragma once

#include <QString>
#include <QStringView>

// Canonical composition (NFC) in linear time. QString::normalized() is quadratic on long text
// that needs changing, so the text is composed in pieces cut before ASCII characters: an ASCII
// character never combines with what precedes it, so the pieces compose independently.
namespace Canonical {

QString composed(QStringView text);

}
