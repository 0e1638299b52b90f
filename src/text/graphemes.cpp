/*
 * Collects or counts the clusters forEach visits; the views split returns are valid only while the
 * text's buffer lives.
 */
#include "text/graphemes.h"

namespace Graphemes {

QList<QStringView> split(QStringView text)
{
    QList<QStringView> clusters;
    forEach(text, [&](QStringView cluster) { clusters.append(cluster); });
    return clusters;
}

qsizetype count(QStringView text)
{
    qsizetype n = 0;
    forEach(text, [&](QStringView) { ++n; });
    return n;
}

}
