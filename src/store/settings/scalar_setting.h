#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace quorin::store {

// The atomic word a setting of type T lives in: floats are held as their bit
// pattern, so every read is one lock-free load.
template <class T>
using SettingWord = std::conditional_t<std::is_same_v<T, float>, std::uint32_t, T>;

// One process-wide scalar setting. Reading is a single atomic load; `set`
// passes the value through the setting's rule (which may clamp it, or refuse
// it by giving none) and exchanges it in, reporting whether it changed.
// Constant-initialised, so it holds its default before any code runs.
template <class T>
class ScalarSetting {
 public:
  using Rule = std::optional<T> (*)(T);

  constexpr explicit ScalarSetting(T default_value, Rule rule = nullptr)
      : default_(default_value), rule_(rule), word_(to_word(default_value)) {}
  ScalarSetting(const ScalarSetting&) = delete;
  ScalarSetting& operator=(const ScalarSetting&) = delete;

  T operator()() const { return from_word(word_.load()); }

  bool set(T value) {
    if (rule_ != nullptr) {
      const std::optional<T> kept = rule_(value);
      if (!kept) {
        return false;
      }
      value = *kept;
    }
    const SettingWord<T> word = to_word(value);
    return word_.exchange(word) != word;
  }

  T default_value() const { return default_; }
  void reset() { word_.store(to_word(default_)); }

 private:
  static constexpr SettingWord<T> to_word(T v) {
    if constexpr (std::is_same_v<T, float>) {
      return std::bit_cast<std::uint32_t>(v);
    } else {
      return v;
    }
  }
  static constexpr T from_word(SettingWord<T> w) {
    if constexpr (std::is_same_v<T, float>) {
      return std::bit_cast<float>(w);
    } else {
      return w;
    }
  }

  T default_;
  Rule rule_;
  std::atomic<SettingWord<T>> word_;
};

using FlagSetting = ScalarSetting<bool>;

// Rules shared by many settings.
template <class T, T Lo, T Hi>
constexpr std::optional<T> clamp_to(T v) {
  return v < Lo ? Lo : (v > Hi ? Hi : v);
}

template <class T, T Max>
constexpr std::optional<T> at_most(T v) {
  return v > Max ? Max : v;
}

// Values above Max are not a choice of this setting: they fall back to 0.
template <class T, T Max>
constexpr std::optional<T> zero_above(T v) {
  return v <= Max ? v : T{0};
}

template <class T, T Mask>
constexpr std::optional<T> keep_bits(T v) {
  return static_cast<T>(v & Mask);
}

}  // namespace quorin::store
