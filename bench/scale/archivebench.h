#pragma once

#include <QString>

// Opening the archive of the note window (offscreen, 390 x 440) over a data folder: the open and
// the first frame of the panel, best of 21 rounds, in milliseconds.
double archiveOpenMs(const QString &root);
