#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "preview/requests/preview_kind.h"

namespace quorin::preview {

// Which preview a file gets, decided by its name alone (never by opening
// it), the plug-in settings and the installed plug-ins. Every test takes a
// path or an archive location.

// The text after the last "." of the file name, lower-cased (full Unicode);
// none when the name has no "." or its only "." is its first character.
std::optional<std::string> file_extension(std::string_view path);

bool is_image_file(std::string_view path);
bool is_audio_file(std::string_view path);
bool is_media_file(std::string_view path);
bool is_spreadsheet_file(std::string_view path);
bool is_pdf_file(std::string_view path);
bool is_text_file(std::string_view path);
bool has_plugin_preview(std::string_view path);
bool is_media_or_previewable(std::string_view path);
bool is_pdf_or_previewable(std::string_view path);
// The display name of the first installed plug-in for the file's type that
// failed too often and is off for this run.
std::optional<std::string> tripped_plugin_for_file(std::string_view path);
// The plug-in that plays the file (its tiers hold video or audio).
std::optional<std::string> media_plugin_for_file(std::string_view path);
bool should_suggest_plugin(std::string_view path);

// The data starts like a JPEG, PNG, GIF, BMP or WebP picture.
bool is_cover_image(std::span<const std::uint8_t> bytes);

// The preview the shown item gets: media, then text, spreadsheet, PDF and
// plug-in, so a plug-in never replaces a built-in preview. None: the
// placeholder.
std::optional<PreviewKind> preview_kind_for_file(std::string_view path);

}  // namespace quorin::preview
