#pragma once

#include "decoderkit.h"

// Decoders that the record lists of the 7-x formats share.
namespace Decoders07 {

using namespace DecoderKit;

// The twelve restrictions of the 7-4 record, then the digits a version adds.
template <class... More>
inline constexpr FieldDecoding restrictions =
    digits<Bit<31, 6>, Bit<31, 1>, Bit<30, 7>, Bit<31, 0>, Bit<30, 3>, Bit<30, 4>, Bit<30, 5>, Bit<30, 6>,
           Bit<31, 4>, Bit<31, 5>, Bit<31, 2>, Bit<31, 3>, More...>;

// The seven power supply states of byte 27, then the digits a version adds.
template <class... More>
inline constexpr FieldDecoding power =
    digits<Bit<27, 7>, Bit<27, 6>, Bit<27, 4>, Bit<27, 5>, Bit<27, 3>, Bit<27, 2>, Bit<27, 1>, More...>;

} // namespace Decoders07
