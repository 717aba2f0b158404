/*
 * Sorts paths into preview kinds by name alone, without opening the file. The extension or whole
 * name is lowercased and looked up in fixed tables; what the tables don't cover may go to a
 * plug-in, depending on the settings and the installed list. preview_kind_for_file joins these
 * tests in a fixed order, and its answer picks the decode that the scheduler starts. Other
 * functions here answer side questions, such as which plug-in to name or suggest for a file.
 * is_cover_image is the exception, as it looks at bytes.
 */
#include "preview/requests/file_kinds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/text.h"
#include "fs/locations/location.h"
#include "fs/rows/unicode_lower.h"
#include "plugins/plugin_manifest.h"
#include "preview/requests/plugin_lookup.h"
#include "store/settings/settings_table.h"

namespace quorin::preview {

namespace {

// Entries in these tables must be lowercase, because the path is lowercased before the lookup. The
// array size has to match the entries: too small does not compile, and too large pads with empty
// words, which would then match a name ending in a dot.
constexpr std::array<std::string_view, 11> kImageExtensions{"png", "jpg",  "jpeg", "gif", "bmp", "webp",
                                                            "ico", "tif", "tiff", "svg", "svgz"};
constexpr std::array<std::string_view, 4> kAudioExtensions{"mp3", "flac", "m4a", "m4b"};
constexpr std::array<std::string_view, 5> kSpreadsheetExtensions{"xlsx", "xlsm", "xlsb", "xls", "ods"};
constexpr std::array<std::string_view, 161> kTextExtensions{
    "txt",      "text",    "md",      "markdown", "mdx",       "rmd",      "qmd",           "rst",
    "org",      "adoc",    "asciidoc", "log",     "tex",       "me",       "nfo",           "json",
    "jsonc",    "json5",   "jsonl",   "ndjson",   "toml",      "yaml",     "yml",           "xml",
    "ini",      "cfg",     "conf",    "config",   "properties", "env",     "reg",           "inf",
    "url",      "desktop", "service", "csv",      "tsv",       "lock",     "plist",         "csproj",
    "vbproj",   "fsproj",  "vcxproj", "props",    "targets",   "resx",     "sln",           "gradle",
    "editorconfig", "gitignore", "gitattributes", "dockerignore", "npmrc", "babelrc", "eslintrc", "prettierrc",
    "html",     "htm",     "xhtml",   "css",      "scss",      "sass",     "less",          "js",
    "jsx",      "mjs",     "cjs",     "ts",       "tsx",       "vue",      "svelte",        "rs",
    "py",       "pyi",     "c",       "h",        "cpp",       "cxx",      "cc",            "hpp",
    "hxx",      "cs",      "java",    "kt",       "kts",       "go",       "rb",            "php",
    "swift",    "m",       "mm",      "scala",    "clj",       "cljs",     "edn",           "ex",
    "exs",      "erl",     "hrl",     "hs",       "lhs",       "ml",       "mli",           "fs",
    "fsx",      "fsi",     "vb",      "lua",      "pl",        "pm",       "r",             "jl",
    "dart",     "groovy",  "nim",     "zig",      "v",         "sql",      "graphql",       "gql",
    "proto",    "asm",     "s",       "sh",       "bash",      "zsh",      "fish",          "ps1",
    "psm1",     "bat",     "cmd",     "nu",       "ahk",       "vbs",      "awk",           "tcl",
    "diff",     "patch",   "srt",     "vtt",      "ass",       "lrc",      "m3u",           "m3u8",
    "po",       "pot",     "cmake",   "mk",       "make",      "ninja",    "bazel",         "bzl",
    "tf",       "tfvars",  "hcl",     "vim",      "el",        "lisp",     "scm",           "rkt",
    "sol"};
// Whole names, for files the extension table can't reach: "Dockerfile" has no dot, and the only
// dot in ".bashrc" is its first character, which file_extension does not count.
constexpr std::array<std::string_view, 25> kTextNames{
    "makefile",       "dockerfile",    "license", "licence", "readme",   "authors",    "changelog",
    "notice",         "copying",       "install", "todo",    ".gitignore", ".gitattributes", ".editorconfig",
    ".env",           ".dockerignore", ".npmrc",  ".babelrc", ".prettierrc", ".eslintrc", ".bashrc",
    ".zshrc",         ".profile",      ".vimrc",  "cargo.lock"};
// Some of these, such as mp3, flac and m4a, already get a cover preview; being in this table only
// makes them eligible for a plug-in suggestion.
constexpr std::array<std::string_view, 13> kSuggestionExtensions{"mp4", "mkv", "mov", "webm", "m4v", "avi", "mp3",
                                                                 "flac", "ogg", "m4a", "wav", "docx", "pptx"};

// The last component of a path or of an archive location's inner part.
std::string_view file_name(std::string_view path) {
  // The length of 3 is given explicitly to match the three separator bytes searched for. A path
  // with none of them is its own name, and one ending in a separator has an empty name.
  const std::size_t cut = path.find_last_of(std::string_view("/\x01\x02", 3));
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

template <std::size_t N>
bool extension_in(std::string_view path, const std::array<std::string_view, N>& table) {
  const auto ext = file_extension(path);
  return ext && in_table(table, *ext);
}

bool lists(const std::vector<std::string>& extensions, std::string_view ext) {
  return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

}  // namespace

std::optional<std::string> file_extension(std::string_view path) {
  const std::string_view name = file_name(path);
  const std::size_t dot = name.rfind('.');
  // "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz", while ".env" gives none. A name ending in a
  // dot gives an empty extension rather than none, which matches no table entry.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return fs::unicode_lower(name.substr(dot + 1));
}

bool is_image_file(std::string_view path) { return extension_in(path, kImageExtensions); }
bool is_audio_file(std::string_view path) { return extension_in(path, kAudioExtensions); }
bool is_media_file(std::string_view path) { return is_image_file(path) || is_audio_file(path); }
bool is_spreadsheet_file(std::string_view path) { return extension_in(path, kSpreadsheetExtensions); }

bool is_pdf_file(std::string_view path) {
  const std::string_view name = file_name(path);
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot != 0 && base::ascii_lower(name.substr(dot + 1)) == "pdf";
}

bool is_text_file(std::string_view path) {
  if (is_media_file(path)) return false;
  // "README" matches by name and "readme.md" by extension; "readme.old" matches neither, since the
  // name table needs the whole name.
  return extension_in(path, kTextExtensions) || in_table(kTextNames, fs::unicode_lower(file_name(path)));
}

bool has_plugin_preview(std::string_view path) {
  // The archive and settings tests come first, so with plug-in previews turned off no lookup is
  // made.
  if (fs::is_archive_location(path) || !store::preview_plugins()) return false;
  const auto ext = file_extension(path);
  return ext && has_plugin_for_extension(*ext);
}

bool is_media_or_previewable(std::string_view path) { return is_media_file(path) || has_plugin_preview(path); }
bool is_pdf_or_previewable(std::string_view path) { return is_pdf_file(path) || has_plugin_preview(path); }

std::optional<std::string> tripped_plugin_for_file(std::string_view path) {
  if (fs::is_archive_location(path)) return std::nullopt;
  const auto ext = file_extension(path);
  const auto plugins = installed_plugins();
  if (!ext || !plugins) return std::nullopt;
  // The first matching plug-in in list order is named. This reads the installed list directly and
  // does not consult the preview setting, so it can name a plug-in while has_plugin_preview is
  // false.
  for (const PluginInfo& p : *plugins) {
    if (p.tripped && lists(p.extensions, *ext)) return p.display_name;
  }
  return std::nullopt;
}

std::optional<std::string> media_plugin_for_file(std::string_view path) {
  if (!has_plugin_preview(path)) return std::nullopt;
  // The extension can be dereferenced without a check because has_plugin_preview is true only when
  // there is one. The plug-in lookup is a second call, so its empty answer is still handled.
  const auto plugin = plugin_for_extension(*file_extension(path));
  if (!plugin) return std::nullopt;
  if (!plugins::has_tier(plugin->tiers, "video") && !plugins::has_tier(plugin->tiers, "audio")) return std::nullopt;
  return plugin->display_name;
}

// Suggests only when nothing installed claims the extension. The last test covers plug-ins that
// plugin_for_extension does not return but that still list it; when there is no installed list at
// all, the suggestion is made.
bool should_suggest_plugin(std::string_view path) {
  if (!store::plugin_suggest() || !store::preview_plugins() || fs::is_archive_location(path)) return false;
  const auto ext = file_extension(path);
  if (!ext || !in_table(kSuggestionExtensions, *ext)) return false;
  if (plugin_for_extension(*ext)) return false;
  const auto plugins = installed_plugins();
  if (!plugins) return true;
  return std::none_of(plugins->begin(), plugins->end(),
                      [&](const PluginInfo& p) { return lists(p.extensions, *ext); });
}

bool is_cover_image(std::span<const std::uint8_t> bytes) {
  const auto starts = [&](std::string_view sig, std::size_t at = 0) {
    // The length is compared before the bytes, so an empty or short span matches nothing instead
    // of being read past its end.
    return bytes.size() >= at + sig.size() && std::memcmp(bytes.data() + at, sig.data(), sig.size()) == 0;
  };
  // A RIFF container can hold other things, so the word at offset 8 is needed as well: bytes 0 to
  // 3 and 8 to 11 must match, and at least 13 bytes must be present.
  return starts("\xFF\xD8\xFF") || starts("\x89PNG\r\n\x1A\n") || starts("GIF8") || starts("BM") ||
         (bytes.size() > 12 && starts("RIFF") && starts("WEBP", 8));
}

std::optional<PreviewKind> preview_kind_for_file(std::string_view path) {
  // Built-in kinds win over plug-ins: "song.mp3" is an Image, shown by its cover, even when an
  // installed plug-in handles mp3. Moving the plug-in test up would take such files away from the
  // built-in readers.
  if (is_media_file(path)) return PreviewKind::Image;
  if (is_text_file(path)) return PreviewKind::Text;
  if (is_spreadsheet_file(path)) return PreviewKind::Sheet;
  if (is_pdf_file(path)) return PreviewKind::Pdf;
  if (has_plugin_preview(path)) return PreviewKind::Plugin;
  return std::nullopt;
}

}  // namespace quorin::preview
