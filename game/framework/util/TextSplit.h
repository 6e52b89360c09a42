#pragma once
// Splitting table cells and stored texts at one separator character. The parts point into the
// given text, which must outlive them.
#include <string_view>
#include <vector>

namespace GFramework {

// Every part between separators, empty ones included: "" -> {""}, "a;;b" -> {"a", "", "b"}.
// Column positions stay where the text put them.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

// Only the parts that are not empty: "" -> {}, ";a;;b;" -> {"a", "b"}.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

}  // namespace GFramework
