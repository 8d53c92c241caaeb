#pragma once

#include <cstddef>
#include <string_view>

namespace engine::ui {

// Decodes the code point at pos and moves pos past it; a malformed byte gives U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace engine::ui
