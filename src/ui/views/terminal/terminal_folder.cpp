/*
 * Finds the folder a terminal tab is in by trying sources from the most to the least direct: the
 * shell's own report, the shell process, the text on the cursor line, and the starting folder.
 * Each source counts only if its path still names an existing folder. For the text source,
 * path_start finds where a path may begin, and the rest of the line is then shortened from the end
 * until the folder test accepts it.
 */
#include "ui/views/terminal/terminal_folder.h"

#include <filesystem>
#include <system_error>

#include "base/utf8_iter.h"
#include "platform/process/process.h"

namespace quorin::ui {

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_letter_or_digit(char c) { return is_ascii_letter(c) || (c >= '0' && c <= '9'); }
bool is_slash(char c) { return c == '/' || c == '\\'; }

// A drive form needs three characters and no letter or digit before it. In "abc:/x" the "c"
// follows a letter, so the drive test fails and the path starts at the "/" instead.
std::optional<std::size_t> path_start(std::string_view line) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const bool drive = is_ascii_letter(line[i]) && i + 2 < line.size() && line[i + 1] == ':' && is_slash(line[i + 2]) &&
                       (i == 0 || !is_ascii_letter_or_digit(line[i - 1]));
    const bool share = line[i] == '\\' && line[i + 1] == '\\';
    if (drive || share) return i;
  }
  // Searched only after the whole line has been scanned, so a drive or share form further right
  // wins over an earlier "/".
  const std::size_t slash = line.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return slash;
}

std::string_view trim_end(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) and then removes the lead byte, so a
// two-byte "é" goes as a whole and the rest never ends in half a character.
std::string_view drop_last_character(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0U) == 0x80U) --end;
  return text.substr(0, end == 0 ? 0 : end - 1);
}

// Decoding one code point leaves pos just behind it, so bytes remain only if there is a second
// character. A lone "/" is therefore never tried as a folder.
bool longer_than_one_character(std::string_view text) {
  std::size_t pos = 0;
  if (text.empty()) return false;
  base::next_code_point(text, pos);
  return pos < text.size();
}

// No character a path cannot hold on some system, and nothing that does
// not print: code points from 32 on, except 127 to 159 (malformed bytes
// count as not printable).
bool plausible_path(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t c = base::next_code_point(text, pos);
    // The decoder yields U+FFFD for malformed bytes too; only a character really spelled EF BF BD
    // in the text is let through.
    if (c == U'\uFFFD' && !text.substr(at).starts_with("\xEF\xBF\xBD")) return false;
    if (c < 32 || (c >= 127 && c <= 159)) return false;
    if (c == '<' || c == '>' || c == '"' || c == '|' || c == '?' || c == '*') return false;
  }
  return true;
}

}  // namespace

bool is_existing_folder(std::string_view path) {
  // A relative path would be looked up from this program's own folder,
  // which is not where the text came from.
  if (!path.starts_with('/')) return false;
  // With an error code the lookup does not throw when the path cannot be examined; it reports no
  // folder.
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

std::optional<std::string> folder_on_terminal_line(std::string_view line, const FolderTest& is_folder) {
  const auto start = path_start(line);
  if (!start) return std::nullopt;
  std::string_view candidate = trim_end(line.substr(*start));
  // For "/srv/data is full" with only /srv/data existing, the tries run down to "/srv/data i";
  // dropping the "i" and trimming the space then gives "/srv/data", which is returned.
  while (longer_than_one_character(candidate)) {
    // The character check comes first, so the folder test, which may touch the disk, is spared
    // hopeless candidates.
    if (plausible_path(candidate) && is_folder(candidate)) return std::string(candidate);
    candidate = trim_end(drop_last_character(candidate));
  }
  return std::nullopt;
}

std::optional<std::string> terminal_current_folder(const Tab& tab) {
  if (!tab.terminal) return std::nullopt;
  const TerminalSession& session = *tab.terminal;
  // The folder the shell last reported (it reports only this machine's).
  if (session.grid.reported_folder && is_existing_folder(*session.grid.reported_folder)) {
    return session.grid.reported_folder;
  }
  // A shell that reports nothing, or whose reported folder has gone, is asked through its process
  // instead.
  if (session.shell_pid) {
    if (auto cwd = platform::process_working_folder(*session.shell_pid); cwd && is_existing_folder(*cwd)) return cwd;
  }
  if (const auto line = terminal_cursor_line(session)) {
    if (auto folder = folder_on_terminal_line(*line, is_existing_folder)) return folder;
  }
  if (is_existing_folder(session.working_folder)) return session.working_folder;
  return std::nullopt;
}

}  // namespace quorin::ui
