#pragma once

#include <cstdint>
#include <optional>

#include "fs/listing/icon_key.h"
#include "gpu/icon_atlas.h"

namespace quorin::ui {

// A key's atlas entry in the window's map. Files with a picture of their
// own have none on this system and show their file type's icon: shortcuts
// the "lnk" icon, programs and others the "exe" icon.
std::optional<std::uint32_t> icon_entry(const gpu::WindowIcons& icons, const fs::IconKey& key);

}  // namespace quorin::ui
