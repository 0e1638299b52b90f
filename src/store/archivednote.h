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
    // A file set aside as holding no note this program can show: not UTF-8 text, or larger than
    // a note may be. Its text and title are empty; the user opens it elsewhere, from path.
    enum class Unreadable { No, NotText, TooLarge };
    Unreadable unreadable = Unreadable::No;
    // The archive file (of the newest copy of the text).
    QString path;

    friend bool operator==(const ArchivedNote &, const ArchivedNote &) = default;
};
