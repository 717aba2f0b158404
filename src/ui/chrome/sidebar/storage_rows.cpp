/*
 * Builds the rows of the storage section, volumes first and portable devices after them, together
 * with their usage texts. All outside data arrives through StorageSources, so build_storage_rows
 * can run on other sources than the real ones. It starts a usage probe but reads usage from the
 * source as it stands, and current_storage_rows_stamp gives the revisions by which a caller can
 * tell that the rows are out of date.
 */
#include "ui/chrome/sidebar/storage_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/startup_stage.h"
#include "fs/devices/device_listing.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "fs/rows/size_texts.h"
#include "fs/volumes/volumes_generation.h"
#include "i18n/message_formatters.h"
#include "ops/volumes/volume_usage_probe.h"
#include "store/config/path_lists.h"

namespace quorin::ui {

StorageUsageTexts storage_usage_texts(const fs::VolumeUsage& usage) {
  const std::uint64_t total = usage.total_bytes;
  // More available than total would wrap the unsigned subtraction, so used becomes 0. With 200
  // total and 50 available, 150 are used, the fraction is 0.75 and the text reads 75%.
  const std::uint64_t used = usage.available_bytes > total ? 0 : total - usage.available_bytes;
  // An empty volume reports 0 instead of dividing by zero.
  const double fraction = total == 0 ? 0.0 : static_cast<double>(used) / static_cast<double>(total);
  const double percent = std::clamp(std::round(fraction * 100.0), 0.0,
                                    static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
  return StorageUsageTexts{
      .used_of_total = fs::format_byte_size(used) + " / " + fs::format_byte_size(total),
      .free = i18n::msg_sidebar_storage_free(fs::format_byte_size(usage.available_bytes)),
      .percent = std::to_string(static_cast<std::uint32_t>(percent)) + "%",
      .used_fraction = static_cast<float>(fraction),
  };
}

text::FontStyle storage_usage_style(float ui_font_size) {
  // 85% of the UI size, rounded, but at least 9: a UI size of 13 gives 11 with a line height of
  // 13.2, and 9 gives 9.
  const float size = std::max(9.0f, std::round(ui_font_size * 0.85f));
  return text::FontStyle{.size = size, .line_height = size * 1.2f};
}

SidebarStorageUsage shape_storage_usage(text::FontContext& fonts, const fs::VolumeUsage& usage, float ui_font_size) {
  const StorageUsageTexts texts = storage_usage_texts(usage);
  const text::FontStyle style = storage_usage_style(ui_font_size);
  return SidebarStorageUsage{
      .used_total = text::shape_with_font_style(fonts, texts.used_of_total, style),
      .free = text::shape_with_font_style(fonts, texts.free, style),
      .percent = text::shape_with_font_style(fonts, texts.percent, style),
      .used_fraction = texts.used_fraction,
  };
}

StorageSources real_storage_sources() {
  return StorageSources{
      .roots = [] { return fs::list_volume_roots(); },
      .hidden = [](std::string_view root) { return store::hides_storage(root); },
      .usage = [](std::string_view root) { return fs::cached_volume_usage(root); },
      .probe = [](const std::vector<std::string>& roots) { ops::start_volume_usage_probe(roots); },
      .icon = [](std::string_view root) { return fs::path_icon_key(root); },
      .devices = [] { return fs::portable_devices(); },
  };
}

std::vector<SidebarRow> build_storage_rows(text::FontContext& fonts, float ui_font_size,
                                           const StorageSources& sources) {
  base::set_startup_activity("侧栏：枚举存储卷");
  const std::vector<std::string> roots = sources.roots();
  // Hidden roots are measured too: showing one again needs no new probe.
  sources.probe(roots);
  std::vector<SidebarRow> rows;
  for (const auto& root : roots) {
    if (sources.hidden(root)) continue;
    SidebarRow row{.label = text::shape_ui_label(fonts, fs::volume_display_name(root)), .path = root};
    row.icon = sources.icon(root);
    // A volume without a usage figure still gets its row, just without the usage part.
    if (const auto usage = sources.usage(root)) row.usage = shape_storage_usage(fonts, *usage, ui_font_size);
    rows.push_back(std::move(row));
  }
  base::set_startup_activity("侧栏：列便携设备");
  for (const fs::PortableDevice& device : sources.devices()) {
    // The empty inner path stands for the device's root. The same location serves for the hidden
    // check and as the row's path.
    fs::Location root = fs::device_location(device.id, "");
    if (sources.hidden(root)) continue;
    SidebarRow row{.label = text::shape_ui_label(fonts, device.display_name), .path = std::move(root)};
    // `root` has been moved into the row by now, so the icon is looked up from row.path.
    row.icon = sources.icon(row.path);
    rows.push_back(std::move(row));
  }
  return rows;
}

// One counter for each input that can change the rows: volumes, devices, usage and hidden entries.
// The UI font size also shapes the usage texts but is not part of the stamp, so a caller has to
// track it separately.
StorageRowsStamp current_storage_rows_stamp() {
  return StorageRowsStamp{.volumes = fs::volumes_generation(),
                          .devices = fs::portable_devices_revision(),
                          .usage = fs::volume_usage_generation(),
                          .hidden = store::hidden_storage_revision()};
}

}  // namespace quorin::ui
