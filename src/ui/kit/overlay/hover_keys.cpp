/*
 * Compares hover keys through one helper whose flag says whether kind 2 carries a row as kind 1
 * does.
 */
#include "ui/kit/overlay/hover_keys.h"

namespace quorin::ui {

namespace {

bool equal_keys(const HoverKey& a, const HoverKey& b, bool second_kind_has_row) {
  const bool a_none = a.kind == -1, b_none = b.kind == -1;
  // Two empty keys match whatever their payloads.
  if (a_none || b_none) return a_none && b_none;
  if (a.kind != b.kind) return false;
  const bool has_row = a.kind == 1 || (second_kind_has_row && a.kind == 2);
  // Payloads of kinds without rows are ignored.
  return !has_row || a.payload == b.payload;
}

}  // namespace

bool hover_key_eq(const HoverKey& a, const HoverKey& b) { return equal_keys(a, b, false); }

bool hover_key_eq_indexed(const HoverKey& a, const HoverKey& b) { return equal_keys(a, b, true); }

}  // namespace quorin::ui
