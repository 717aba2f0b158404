#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The labels of a tab, shaped from the texts of its folder model.

// Brings the title, breadcrumb, count and listing labels in line with the
// model: a label is shaped again when its text changed (or it was never
// shaped); the "{n} hidden" note and the status message come and go with
// the model, "Loading…" is made once the tab loads.
void sync_tab_labels(Tab& tab, const TabContext& ctx);

// After a listing: the model's status and breadcrumb count (returned), then
// the labels that follow them.
std::size_t update_listing_labels(Tab& tab, const TabContext& ctx, std::uint8_t status);

// After a change of language, font or scale: reshapes the status message and
// the loading label where they exist.
void reshape_listing_labels(Tab& tab, const TabContext& ctx);

// The folder and file counts and the "{n} hidden" note, shaped again.
void update_count_labels(Tab& tab, const TabContext& ctx);

// The breadcrumb labels of the tab's parts, shaped again.
void shape_breadcrumb_labels(Tab& tab, const TabContext& ctx);

}  // namespace quorin::ui
