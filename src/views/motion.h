#pragma once

// The durations of the note window's animations, read in one place so tests can make every
// animation instant and never wait on the clock.
namespace Motion {

// ms as given, or 0 while animations are instant.
[[nodiscard]] int duration(int ms);
void setInstant(bool instant);

} // namespace Motion
