#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/http_agent.h"

namespace quorin::plugins {

// A package download may hold at most this many bytes less one.
inline constexpr std::uint64_t kMaxPackageDownload = 268435456;  // 256 MiB

// The download file's name in the plug-in folder: id + "-" + the version
// made safe for a file name + ".download.zip".
std::string download_file_name(std::string_view id, std::string_view version);

// Deletes the partial downloads of other versions of `id` from the plug-in
// folder, sparing `keep`. A file whose name also begins with a longer id of
// `known_ids` followed by "-" (the download of "a-b" when installing "a")
// belongs to that plug-in and stays.
void remove_stale_downloads(const std::filesystem::path& plugins_dir, std::string_view id, std::string_view keep,
                            const std::vector<std::string>& known_ids);

// Downloads the address into the file, from `resume_from` on when given
// and the server honours the range (206), else from the start. Reports the
// percentage through `progress` whenever the total is known. False on a
// transport error, an error response, a failed write (the partial file
// stays for a later resume) or a size outside 1 byte to 256 MiB less one
// (the file is deleted).
bool download_with_resume(const net::HttpAgent& agent, std::string_view url, const std::filesystem::path& file,
                          std::optional<std::uint64_t> resume_from,
                          const std::function<void(std::uint8_t)>& progress);

}  // namespace quorin::plugins
