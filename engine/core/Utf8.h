#pragma once
// UTF-8 to code points and back. A malformed byte (a bad lead, a missing continuation, an encoded
// surrogate or a value beyond U+10FFFF) decodes as one U+FFFD and decoding goes on at the next byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace hm {

// The code point at byte `i` (below s.size()) into `cp`; returns how many bytes it took.
std::size_t DecodeUtf8At(std::string_view s, std::size_t i, char32_t& cp);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace hm
