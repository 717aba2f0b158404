/*
 * Looks for the key's own picture first and then, for three kinds only, for a shared file type
 * icon.
 */
#include "ui/kit/paint/icon_entry.h"

namespace quorin::ui {

std::optional<std::uint32_t> icon_entry(const gpu::WindowIcons& icons, const fs::IconKey& key) {
  const auto found = icons.entries.find(gpu::IconPictureKey::of(key));
  if (found != icons.entries.end()) return found->second;
  using Kind = fs::IconKey::Kind;
  // Other kinds have no substitute, so the caller gets nothing until their own entry is in the
  // map.
  if (key.kind != Kind::Shortcut && key.kind != Kind::Program && key.kind != Kind::OwnIcon) return std::nullopt;
  const auto fallback = icons.entries.find(gpu::IconPictureKey::of(fs::IconKey::extension(key.kind == Kind::Shortcut ? "lnk" : "exe")));
  if (fallback == icons.entries.end()) return std::nullopt;
  return fallback->second;
}

}  // namespace quorin::ui
