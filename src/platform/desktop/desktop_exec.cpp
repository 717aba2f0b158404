/*
 * Turns a desktop entry into the argument vectors that start its program on a set of files.
 * Parsing pulls the needed keys out of the entry's text; exec_argvs then splits the Exec line into
 * tokens, refuses lines with a file code inside quotes, decides between one run for all files and
 * one run per file, and expands the codes for each run. Codes are expanded after the split, so a
 * file name with spaces stays one argument. Failures come back as error text.
 */
#include "platform/desktop/desktop_exec.h"

#include "base/bounded_file.h"
#include "platform/desktop/key_file.h"

namespace quorin::platform {
namespace {

struct Token {
  std::string text;
  bool quoted = false;  // any part of it was inside double quotes
  // A file code stood inside the double quotes. Such a line is refused:
  // the quotes usually feed a shell, which would run the file's name as
  // code (a file named `a$(id).jpg`), and the entry format forbids it.
  bool file_code_in_quotes = false;
};

bool is_file_code_letter(char c) { return c == 'f' || c == 'u' || c == 'F' || c == 'U'; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Splits at whitespace outside quotes and drops the quotes themselves: a"b c"d becomes the single
// token ab cd, marked as quoted. An empty pair of quotes still yields a token, with empty text. A
// quote left open fails the whole line.
std::expected<std::vector<Token>, std::string> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (is_space(line[i])) {
      ++i;
      continue;
    }
    Token token;
    while (i < line.size() && !is_space(line[i])) {
      if (line[i] != '"') {
        token.text += line[i++];
        continue;
      }
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Inside quotes a backslash escapes just these four characters; before any other it stays
        // in the text.
        if (c == '\\' && i < line.size() &&
            (line[i] == '"' || line[i] == '`' || line[i] == '$' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        token.text += c;
        // The character after '%' is consumed together with it, so in a quoted "%%f" the second
        // '%' is not taken for the start of a file code.
        if (c == '%' && i < line.size()) {
          token.file_code_in_quotes = token.file_code_in_quotes || is_file_code_letter(line[i]);
          token.text += line[i++];  // the code's letter; "%%" stays a literal
        }
      }
      if (!closed) return std::unexpected(std::string("unclosed quote in Exec line"));
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

enum class FileCode { none, single, list };

// Tells whether the token is nothing but a file code. A quoted token is none, so its text goes
// through expand_inline instead.
FileCode whole_file_code(const Token& t) {
  if (t.quoted) return FileCode::none;
  if (t.text == "%f" || t.text == "%u") return FileCode::single;
  if (t.text == "%F" || t.text == "%U") return FileCode::list;
  return FileCode::none;
}

// One argument with its embedded codes expanded; `file` stands for %f and
// %u inside a longer argument.
std::string expand_inline(std::string_view text, const DesktopEntry& entry, std::string_view entry_file,
                          const std::string* file) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' at the very end has no letter after it and is kept as it is.
    if (text[i] != '%' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case '%': out += '%'; break;
      case 'c': out += entry.name; break;
      case 'k': out += entry_file; break;
      case 'i': out += entry.icon; break;
      case 'f':
      case 'u':
        if (file != nullptr) out += *file;
        break;
      default: break;  // list codes inside an argument and the deprecated ones
    }
  }
  return out;
}

// Builds the arguments of one run. file is the single file this run is for, or null when the run
// is not tied to one, in which case single codes vanish. files is the full set, used by list codes
// and by append_files.
std::vector<std::string> one_run(const std::vector<Token>& tokens, const DesktopEntry& entry,
                                 std::string_view entry_file, std::span<const std::string> files,
                                 const std::string* file, bool append_files) {
  std::vector<std::string> argv;
  for (const Token& t : tokens) {
    switch (whole_file_code(t)) {
      case FileCode::single:
        if (file != nullptr) argv.push_back(*file);
        continue;
      case FileCode::list: argv.insert(argv.end(), files.begin(), files.end()); continue;
      case FileCode::none: break;
    }
    // A bare %i becomes two arguments, "--icon" and the icon, or none when the entry has no icon;
    // within a longer argument just the icon is filled in.
    if (!t.quoted && t.text == "%i") {
      if (!entry.icon.empty()) {
        argv.emplace_back("--icon");
        argv.push_back(entry.icon);
      }
      continue;
    }
    std::string arg = expand_inline(t.text, entry, entry_file, file);
    // A bare code that expands to nothing leaves no empty argument behind.
    if (arg.empty() && !t.quoted && !t.text.empty()) continue;
    argv.push_back(std::move(arg));
  }
  if (append_files) argv.insert(argv.end(), files.begin(), files.end());
  return argv;
}

// Finds %f or %u within a longer argument such as --file=%f, which needs a run per file just as a
// bare code does.
bool has_inline_single_code(const Token& t) {
  for (std::size_t i = 0; i + 1 < t.text.size(); ++i) {
    if (t.text[i] != '%') continue;
    if (t.text[i + 1] == 'f' || t.text[i + 1] == 'u') return true;
    ++i;  // skip the code's letter, so "%%f" stays a literal
  }
  return false;
}

}  // namespace

std::expected<DesktopEntry, std::string> parse_desktop_entry(std::string_view text) {
  const KeyFile file = KeyFile::parse(text);
  constexpr std::string_view kGroup = "Desktop Entry";
  if (!file.has_group(kGroup)) return std::unexpected(std::string("no [Desktop Entry] group"));
  const auto exec = file.value(kGroup, "Exec");
  if (!exec || exec->empty()) return std::unexpected(std::string("no Exec line"));
  DesktopEntry entry;
  // The key file's own escapes are undone here, before tokenize handles the escapes inside quotes;
  // the two layers must stay in this order.
  entry.exec = unescape_value(*exec);
  if (auto name = file.value(kGroup, "Name")) entry.name = unescape_value(*name);
  if (auto icon = file.value(kGroup, "Icon")) entry.icon = unescape_value(*icon);
  if (auto path = file.value(kGroup, "Path"); path && !path->empty()) entry.working_folder = unescape_value(*path);
  return entry;
}

std::expected<DesktopEntry, std::string> read_desktop_entry(const std::string& file) {
  auto text = base::read_bounded_file(file, base::FileKind::DesktopEntry);
  if (!text) return std::unexpected(file + ": cannot be read: " + text.error().reason);
  return parse_desktop_entry(*text);
}

std::expected<std::vector<std::vector<std::string>>, std::string> exec_argvs(const DesktopEntry& entry,
                                                                              std::string_view entry_file,
                                                                              std::span<const std::string> files) {
  auto tokens = tokenize(entry.exec);
  if (!tokens) return std::unexpected(tokens.error());
  if (tokens->empty()) return std::unexpected(std::string("empty Exec line"));
  // Checked before any argument is built, so such a line is refused even when no files are given.
  for (const Token& t : *tokens) {
    if (t.file_code_in_quotes) {
      return std::unexpected(
          std::string("the Exec line puts the file inside a quoted argument, where its name could run as a command"));
    }
  }
  bool single = false;
  bool any_file_code = false;
  for (const Token& t : *tokens) {
    const FileCode code = whole_file_code(t);
    // The line needs a run per file if even one token holds a single-file code, bare or embedded.
    single = single || code == FileCode::single || (code == FileCode::none && has_inline_single_code(t));
    any_file_code = any_file_code || code != FileCode::none;
  }
  any_file_code = any_file_code || single;
  std::vector<std::vector<std::string>> runs;
  // For files a and b, "app %f" gives two runs, "app a" and "app b", while "app %F" gives the one
  // run "app a b".
  if (single && !files.empty()) {
    for (const std::string& f : files) runs.push_back(one_run(*tokens, entry, entry_file, files, &f, false));
  } else {
    // A line without any file code gets the files appended, so "app" also becomes "app a b". With
    // no files there is one run, and its file codes expand to nothing.
    runs.push_back(one_run(*tokens, entry, entry_file, files, nullptr, !any_file_code));
  }
  for (const auto& argv : runs) {
    // Expansion can leave nothing to start: a line of just %F with no files yields an empty
    // vector. Callers can rely on a non-empty first argument in each run.
    if (argv.empty() || argv.front().empty()) return std::unexpected(std::string("Exec line names no program"));
  }
  return runs;
}

}  // namespace quorin::platform
