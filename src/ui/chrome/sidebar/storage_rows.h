#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/devices/portable_devices.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/volume_usage.h"
#include "text/font_context.h"
#include "text/shape_text.h"
#include "text/text_layout.h"
#include "ui/chrome/sidebar/sidebar_section.h"
#include "ui/chrome/sidebar/sidebar_seen.h"

namespace quorin::ui {

// The usage line of a volume before shaping.
struct StorageUsageTexts {
  std::string used_of_total;  // "117.3 GB / 465.6 GB"
  std::string free;           // "348.3 GB free"
  std::string percent;        // "25%"
  float used_fraction = 0;  // 0 when the total is 0 or available exceeds it
};
StorageUsageTexts storage_usage_texts(const fs::VolumeUsage& usage);

// The usage line's small type: the UI font size × 0.85, rounded, at least
// 9, with a line height of 1.2 × that.
text::FontStyle storage_usage_style(float ui_font_size);

// A Storage row's usage line, shaped.
SidebarStorageUsage shape_storage_usage(text::FontContext& fonts, const fs::VolumeUsage& usage, float ui_font_size);

// Where the rows come from; the real ones read the mount table, the
// hidden-storage list and the usage cache, and start the usage probe.
struct StorageSources {
  std::function<std::vector<std::string>()> roots;
  std::function<bool(std::string_view root)> hidden;
  std::function<std::optional<fs::VolumeUsage>(std::string_view root)> usage;
  // Given every listed root (hidden ones too); probes those never measured.
  std::function<void(const std::vector<std::string>& roots)> probe;
  std::function<std::optional<fs::IconKey>(std::string_view root)> icon;
  // The phones and cameras connected now.
  std::function<std::vector<fs::PortableDevice>()> devices;
};
StorageSources real_storage_sources();

// One Storage row per volume root the user did not hide, in root order,
// each with its usage line once the root was measured; not yet part of the
// folder tree. Then one row per portable device the user did not hide, at
// the device's root location.
std::vector<SidebarRow> build_storage_rows(text::FontContext& fonts, float ui_font_size,
                                           const StorageSources& sources);

StorageRowsStamp current_storage_rows_stamp();

}  // namespace quorin::ui
