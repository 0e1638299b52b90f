#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

inline constexpr int rounds = 21;

// The best of the rounds of run, in milliseconds, with prepare run untimed before each round: on
// a shared machine the other processes only ever add time.
template <typename Prepare, typename Run> double bestMs(Prepare prepare, Run run)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

template <typename Run> double bestMs(Run run)
{
    return bestMs([] {}, run);
}
