#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// The two forms in which desktop programs pass file lists on the clipboard:
// "text/uri-list" (one URI a line, lines starting with "#" are comments) and
// "x-special/gnome-copied-files" (a first line "copy" or "cut", then one URI
// a line).
std::string format_uri_list(const std::vector<std::string>& uris);
std::string format_copied_files(const std::vector<std::string>& uris, bool cut);

// The URIs of each form; blank lines are skipped and line ends may be
// "\r\n" or "\n". A copied-files list whose first line is neither "copy" nor
// "cut" gives none.
std::vector<std::string> parse_uri_list(std::string_view body);
std::vector<std::string> parse_copied_files(std::string_view body);

}  // namespace quorin::platform
