#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// One entry of the archive list: a closed note as the archive panel shows it.
struct ArchivedNote {
    QUuid id; // of the tab that was closed
    QString title;
    QDateTime closed; // the file's modification time; the year 1 when unknown
    QString text; // the file's full content

    friend bool operator==(const ArchivedNote &, const ArchivedNote &) = default;
};
