#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "preview/sheets/sheet_preview.h"

namespace quorin::preview {

// Column widths of a sheet preview, in character units.
inline constexpr float kMinColumnWidth = 3.0F;
inline constexpr float kMaxColumnWidth = 42.0F;

// The spreadsheet part of a window's preview state.
struct SheetPreviewFields {
  std::unordered_set<std::uint64_t> sheet_in_flight;
  std::unordered_map<std::uint64_t, SheetPreview> sheet_cache;
  std::unordered_set<std::uint64_t> sheet_failed;
};

bool is_sheet_in_flight(const SheetPreviewFields& state, std::uint64_t key);
bool is_sheet_done(const SheetPreviewFields& state, std::uint64_t key);

// One width per shown column: the widest cell's characters (1 below U+0080,
// 2 for others), between 3 and 42.
std::vector<float> sheet_column_widths(const SheetPreview& sheet);

// Stores a read sheet with its column widths under the result's key
// (replacing an older one), or marks the key failed.
void apply_sheet_result(SheetPreviewFields& state, SheetPreviewResult result);

}  // namespace quorin::preview
