#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/themes/theme_tokens.h"

namespace quorin::store {

inline constexpr std::size_t kMaxCustomThemes = 32;

// One entry of the custom theme library.
struct CustomTheme {
  std::string name;
  ThemeTokens tokens;
  bool operator==(const CustomTheme&) const = default;
};

// The active custom tokens: what the custom palette is built from. The scheme
// editor edits these first and saves them into the active entry later.
ThemeTokens custom_theme_tokens();
// Stores the tokens, rebuilds the custom palette and bumps theme_generation
// when they differ. Returns whether they changed.
bool set_custom_theme_tokens(const ThemeTokens& tokens);

// The built-in tokens for kinds 0..4, the active custom tokens for `custom`.
ThemeTokens theme_tokens_of_kind(PaletteKind kind);

std::size_t custom_theme_count();
std::optional<std::string> custom_theme_name(std::size_t index);
// A copy of the whole library (for writing config.ini).
std::vector<CustomTheme> custom_theme_library();

// Appends an entry unless the library is full; the new index, or none.
std::optional<std::size_t> add_custom_theme(std::string name, const ThemeTokens& tokens);
// Line breaks in the name become spaces.
bool rename_custom_theme(std::size_t index, std::string name);
// Takes an entry out of the library; the entry that moves into its place
// (else the one before it) becomes the active one. False for an index past
// the end.
bool remove_custom_theme(std::size_t index);
// Makes an entry's tokens the active custom tokens and records the index.
bool activate_custom_theme(std::size_t index);
// Gives an empty library its first entry, made of the active custom tokens.
void ensure_custom_theme();
// Copies the active custom tokens into the active entry.
bool save_custom_tokens_to_active_entry();

// "Custom 1", "Custom 2", … in the current language.
std::string custom_theme_default_name(std::size_t index);

// Replaces the library as loaded from config.ini (at most 32 entries are
// kept) and takes the active custom tokens from the entry at `active_index`,
// clamped into the library. An empty list leaves everything as it was.
void load_custom_theme_library(std::vector<CustomTheme> themes, std::uint64_t active_index);

}  // namespace quorin::store
