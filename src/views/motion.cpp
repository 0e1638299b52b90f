/*
 * One process-wide flag makes durations pass through or become 0; changing it affects later calls
 * only.
 */
#include "views/motion.h"

namespace {
bool instantMotion = false;
} // namespace

int Motion::duration(int ms) { return instantMotion ? 0 : ms; }

void Motion::setInstant(bool instant) { instantMotion = instant; }
