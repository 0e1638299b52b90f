#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// SHA-256 of a byte string, for the launcher, which links no library that has one.
std::array<std::uint8_t, 32> sha256(std::string_view bytes);
