#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quorin::net {

// Member access for JSON from the network: a missing member or one of
// another kind is none, never an exception.

// The member of an object value; none when the value is not an object.
const nlohmann::json* json_field(const nlohmann::json& value, std::string_view key);

// A string member as it is; with `numbers_allowed`, a number member as its
// decimal 64-bit integer (fractions cut toward zero, not-a-number 0, values
// beyond the range held at its ends); otherwise none.
std::optional<std::string> json_text_field(const nlohmann::json& value, std::string_view key, bool numbers_allowed);
std::optional<std::string> json_str_field(const nlohmann::json& value, std::string_view key);

}  // namespace quorin::net
