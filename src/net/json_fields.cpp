/*
 * Checks the kind of a JSON value before each typed read, since nlohmann/json throws on a
 * mismatch. json_text_field finds its member through json_field and sends numbers through
 * saturating_i64; json_str_field is the same lookup with numbers refused.
 */
#include "net/json_fields.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace quorin::net {

namespace {

std::int64_t saturating_i64(const nlohmann::json& number) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Must come first: is_number_integer is true for unsigned values too, and 18446744073709551615
  // would come out as -1.
  if (number.is_number_unsigned()) {
    const auto u = number.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<std::int64_t>(u);
  }
  if (number.is_number_integer()) return number.get<std::int64_t>();
  const double d = number.get<double>();
  if (std::isnan(d)) return 0;
  // As a double this literal is 2^63, one past the range, hence >=; casting it would be undefined.
  if (d >= 9223372036854775807.0) return Limits::max();
  if (d <= -9223372036854775808.0) return Limits::min();
  return static_cast<std::int64_t>(d);
}

}  // namespace

const nlohmann::json* json_field(const nlohmann::json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto found = value.find(std::string(key));
  // The pointer borrows from `value` and must not outlive it.
  return found == value.end() ? nullptr : &*found;
}

std::optional<std::string> json_text_field(const nlohmann::json& value, std::string_view key, bool numbers_allowed) {
  const nlohmann::json* member = json_field(value, key);
  if (member == nullptr) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  if (numbers_allowed && member->is_number()) return std::to_string(saturating_i64(*member));
  return std::nullopt;
}

std::optional<std::string> json_str_field(const nlohmann::json& value, std::string_view key) {
  return json_text_field(value, key, false);
}

}  // namespace quorin::net
