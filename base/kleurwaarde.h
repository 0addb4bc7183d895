// Colour values as the program holds them: red + 256 x green + 65536 x blue.
#pragma once

#include <cstdint>

namespace qz {

// A colour value from its three channels.
constexpr std::uint32_t RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

}  // namespace qz
