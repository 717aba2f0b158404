#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorin::ops {

// Where an extraction goes: into an existing folder, or into a new folder
// of a name inside a parent, whose clash is settled before anything is
// extracted.
struct ExtractTarget {
  enum class Kind : std::uint8_t { Into, NewFolder };
  Kind kind = Kind::Into;
  std::filesystem::path folder;  // Into: the folder; NewFolder: the parent
  std::string name;              // NewFolder only

  static ExtractTarget into(std::filesystem::path folder) { return {Kind::Into, std::move(folder), {}}; }
  static ExtractTarget new_folder(std::filesystem::path parent, std::string name) {
    return {Kind::NewFolder, std::move(parent), std::move(name)};
  }
  bool operator==(const ExtractTarget&) const = default;
};

// The folder name "Extract to Subfolder" gives an archive's file name: the
// name without ".tar.gz", ".tar.xz", ".tar.zst" or ".tar.bz2" (any letter
// case) when it is longer than that; else the text before the last dot
// when a dot follows the first character; else the whole name.
std::string extract_folder_stem(std::string_view file_name);

}  // namespace quorin::ops
