/*
 * Reads the program's arguments into decisions about the launch. Each public function that takes
 * the arguments scans them for itself and keeps no state. Refusals travel as an EarlyExit with an
 * exit code and a text, while an empty optional from the checks lets the launch go on. A bad open
 * or reveal request ends the launch, whereas unreadable numbers in plain options fall back to zero
 * or none. Requested paths are made absolute as text; the disk is asked only for the working
 * folder and the final target.
 */
#include "app/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>

#include "base/text.h"
#include "app/shell_location.h"
#include "fs/locations/path_utils.h"

namespace quorin::app {

namespace {

bool any_equals(const Args& args, std::string_view flag) {
  return std::ranges::any_of(args, [&](const std::string& a) { return a == flag; });
}

bool any_begins(const Args& args, std::string_view prefix) {
  return std::ranges::any_of(args, [&](const std::string& a) { return a.starts_with(prefix); });
}

// The value of the first argument (after the program path) with this prefix.
std::optional<std::string> first_value(const Args& args, std::string_view prefix) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].starts_with(prefix)) return args[i].substr(prefix.size());
  }
  return std::nullopt;
}

// Whatever does not start with "--" counts, so "-x" and an empty argument are positionals too,
// while a lone "--" is not.
std::optional<std::string> first_positional(const Args& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!args[i].starts_with("--")) return args[i];
  }
  return std::nullopt;
}

bool has_positional(const Args& args) { return first_positional(args).has_value(); }

// Unsigned decimal with an optional leading "+", no blanks, no overflow.
template <typename T>
std::optional<T> parse_unsigned(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  // The digit check also turns down a second sign: "+12" gives 12, "++12" none. from_chars then
  // reports values too large for T, such as 4294967296 for 32 bits.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

EarlyExit fail(std::string_view message) { return EarlyExit{2, std::string(message) + "\n"}; }

constexpr std::string_view kShotMessage =
    "此构建不含截图脚本模式：请用带 shot 特性的构建运行 --shot-script=<脚本>（见 docs/shot-script.md）";
constexpr std::string_view kTokenMessage =
    "此构建不含原型 token 导出：请用带 shot 特性的构建运行 --export-proto-tokens（见 docs/proto-workflow.md）";
constexpr std::string_view kPrintCwdMessage = "--print-cwd 仅 Windows 可用（查询管道是 Windows 命名管道）";
constexpr std::string_view kBareRequest = "请用 --open-window=<目录> 或 --reveal-window=<文件或文件夹>";
constexpr std::string_view kOnePath = "文件应用入口必须且只能指定一个非空路径";
constexpr std::string_view kNoCwd = "无法解析文件应用的目标路径";
constexpr std::string_view kWithPositional = "文件应用入口不能同时传入位置参数";
constexpr std::string_view kBadTarget = "文件应用的目标不存在、不是目录，或没有可定位的父目录";

void write_shot_error(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(std::filesystem::path(folder) / "shot-error.txt", std::ios::binary | std::ios::trunc);
  out << kShotMessage << '\n';
}

bool is_plain_path(std::string_view text) {
  auto kind = parse_shell_location(text);
  return kind && kind->kind == ShellLocationKind::Path;
}

bool is_directory(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat looks at the entry itself, so a link whose target is gone still counts as existing.
bool exists_no_follow(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

LaunchKind launch_kind(std::span<const std::string> args) {
  static constexpr std::string_view kToolFlags[] = {"--bench-startup", "--trace-startup", "--profile-fns",
                                                    "--export-proto-tokens", "--print-cwd", "--shell-menu-host",
                                                    "--elevated-op"};
  static constexpr std::string_view kToolPrefixes[] = {
      "--bench-frames=",  "--bench-out=",   "--scenario=",           "--stress-toggle-ms=", "--shot-script=",
      "--shot-out=",      "--shot-run=",    "--shot-set=",           "--export-proto-tokens=", "--print-cwd=",
      "--print-cwd-out=", "--shell-menu-host=", "--elevated-op=", "--bench-gaps-out="};
  // Tool flags are looked for in all arguments before the other two, so --new-instance with
  // --bench-startup is a ToolRun in either order. After them, --post-update wins over
  // --new-instance.
  for (const auto& a : args) {
    if (std::ranges::find(kToolFlags, a) != std::end(kToolFlags)) return LaunchKind::ToolRun;
    for (auto prefix : kToolPrefixes) {
      if (a.starts_with(prefix)) return LaunchKind::ToolRun;
    }
  }
  if (std::ranges::find(args, "--post-update") != args.end()) return LaunchKind::PostUpdate;
  if (std::ranges::find(args, "--new-instance") != args.end()) return LaunchKind::NewInstance;
  return LaunchKind::Ordinary;
}

// The first matching mode decides, so --shot-script= wins over --uninstall. Refusals give code 2;
// --uninstall and a positional of an unsupported kind end with code 0 and no text. A positional
// that does not parse at all is let through here.
std::optional<EarlyExit> check_unsupported_modes(const Args& args) {
  if (any_begins(args, "--shot-script=")) {
    write_shot_error(first_value(args, "--shot-out=").value_or("shots-out"));
    return EarlyExit{2, "[shot] " + std::string(kShotMessage) + "\n"};
  }
  if (any_equals(args, "--export-proto-tokens") || any_begins(args, "--export-proto-tokens=")) return fail(kTokenMessage);
  if (any_equals(args, "--uninstall")) return EarlyExit{0, ""};
  if (any_begins(args, "--print-cwd=") || any_equals(args, "--print-cwd") || any_begins(args, "--print-cwd-out=")) {
    return fail(kPrintCwdMessage);
  }
  if (auto positional = first_positional(args)) {
    auto kind = parse_shell_location(*positional);
    if (kind && kind->kind == ShellLocationKind::Unsupported) return EarlyExit{0, ""};
  }
  return std::nullopt;
}

std::optional<std::string> current_working_folder() {
  std::string buf(4096, '\0');
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // Only a buffer that is too small is tried again. Sizes double from 4096 bytes, and the last
    // try is made with 2 MiB.
    if (errno != ERANGE || buf.size() > (1u << 20)) return std::nullopt;
    buf.resize(buf.size() * 2);
  }
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

// Drops empty and "." parts but keeps "..", since removing it could lead elsewhere when the part
// before it is a link. "/a/./b//../c/" becomes "/a/b/../c/", "//srv/x" stays as it is and "///x"
// becomes "/x". An absolute path makes no use of cwd.
std::string absolute_lexically(std::string_view path, std::string_view cwd) {
  // Only the value's own leading "//" is kept: joining it to the root must
  // not make one.
  std::string joined = path.starts_with('/') ? std::string(path) : fs::join_path(cwd, path);
  // POSIX lets exactly two leading slashes have a meaning of their own; three or more count as
  // one.
  const bool double_slash = joined.starts_with("//") && !joined.starts_with("///");
  const bool trailing = path.ends_with('/');
  std::string out = double_slash ? "/" : "";
  for (std::size_t pos = 0; pos <= joined.size();) {
    const std::size_t next = std::min(joined.find('/', pos), joined.size());
    const std::string_view part(joined.data() + pos, next - pos);
    if (!part.empty() && part != ".") {
      out += '/';
      out += part;
    }
    // Moves past the end after the last part, which ends the loop; a trailing slash first gives
    // one empty part, which is skipped.
    pos = next + 1;
  }
  if (out.empty() || out == "/") return double_slash ? "//" : "/";
  if (trailing) out += '/';
  return out;
}

// "/a/b/" gives "/a" and "/a" gives "/"; the root and a name without a slash have no parent.
std::optional<std::string> lexical_parent(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  if (path.empty() || path == "/") return std::nullopt;
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  if (slash == 0) return std::string("/");
  std::string_view parent = path.substr(0, slash);
  while (parent.size() > 1 && parent.ends_with('/')) parent.remove_suffix(1);
  return std::string(parent);
}

std::expected<std::optional<LaunchEntry>, EarlyExit> read_launch_entry(const Args& args, const CwdSource& cwd) {
  std::optional<std::pair<int, std::string>> request;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--open-window" || a == "--reveal-window") return std::unexpected(fail(kBareRequest));
    int kind = 0;
    std::string value;
    if (a.starts_with("--open-window=")) {
      kind = 1;
      value = a.substr(std::string_view("--open-window=").size());
    } else if (a.starts_with("--reveal-window=")) {
      kind = 2;
      value = a.substr(std::string_view("--reveal-window=").size());
    } else {
      continue;
    }
    // The loop keeps going after a request so that a second one, of either kind, is refused here.
    if (request || value.empty() || value.find_first_of("\r\n") != std::string::npos) {
      return std::unexpected(fail(kOnePath));
    }
    std::string absolute = value;
    if (!value.starts_with('/')) {
      // The working folder is asked for only here, so an absolute path works even when that folder
      // cannot be found.
      auto here = cwd();
      if (!here) return std::unexpected(fail(kNoCwd));
      absolute = absolute_lexically(value, *here);
    } else {
      absolute = absolute_lexically(value, "/");
    }
    request.emplace(kind, std::move(absolute));
  }
  if (!request) return std::optional<LaunchEntry>{};
  // Checked only once a request exists: without one, a positional is the ordinary initial
  // location.
  if (has_positional(args)) return std::unexpected(fail(kWithPositional));

  auto [kind, path] = *request;
  LaunchEntry entry{kind, path, std::nullopt};
  // Opening takes the path itself as the folder. Revealing /a/b.txt takes /a as the folder and
  // /a/b.txt as the item; "/" has no parent and is refused.
  if (kind == 2) {
    auto parent = lexical_parent(path);
    if (!parent) return std::unexpected(fail(kBadTarget));
    entry.folder = *parent;
    entry.item = path;
  }
  const bool folder_ok = entry.folder.starts_with('/') && is_plain_path(entry.folder);
  // item is set only for kind 2, so the kind must pick the check. An item to reveal may be a link
  // without a target, but a folder to open must resolve to a real folder, through links if need
  // be.
  const bool target_ok = kind == 1 ? is_directory(entry.folder) : exists_no_follow(*entry.item);
  if (!folder_ok || !target_ok) return std::unexpected(fail(kBadTarget));
  return std::optional<LaunchEntry>(std::move(entry));
}

std::optional<WindowSize> parse_window_size(std::string_view value) {
  // Splits at the first x, so "1280x720x2" leaves "720x2" as the height, which is no number and
  // gives none.
  const auto x = value.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto w = parse_unsigned<std::uint32_t>(base::trim(value.substr(0, x)));
  auto h = parse_unsigned<std::uint32_t>(base::trim(value.substr(x + 1)));
  auto in_range = [](std::uint32_t v) { return v >= 1 && v <= 32768; };
  if (!w || !h || !in_range(*w) || !in_range(*h)) return std::nullopt;
  return WindowSize{*w, *h};
}

LaunchOptions read_launch_options(const Args& args) {
  LaunchOptions o;
  // subspan(1) needs at least one element, hence the separate case for an empty list.
  const std::span<const std::string> rest = args.empty() ? std::span<const std::string>{}
                                                         : std::span<const std::string>(args).subspan(1);
  auto flag = [&](std::string_view f) { return std::ranges::find(rest, f) != rest.end(); };
  o.bench_startup = flag("--bench-startup");
  // An unreadable count becomes 0, while an unreadable toggle time or window size leaves its
  // option empty.
  if (auto v = first_value(args, "--bench-frames=")) o.bench_frames = parse_unsigned<std::uint32_t>(*v).value_or(0);
  if (auto v = first_value(args, "--scenario=")) o.scenario = *v;
  // Must follow the reading of bench_startup: the start-up benchmark turns tracing on as well.
  o.trace_startup = flag("--trace-startup") || o.bench_startup;
  if (auto v = first_value(args, "--bench-out=")) o.bench_out = std::filesystem::path(*v);
  if (auto v = first_value(args, "--bench-gaps-out=")) o.bench_gaps_out = std::filesystem::path(*v);
  o.profile_fns = flag("--profile-fns");
  if (auto v = first_value(args, "--stress-toggle-ms=")) o.stress_toggle_ms = parse_unsigned<std::uint64_t>(*v);
  if (auto v = first_value(args, "--window-size=")) o.window_size = parse_window_size(*v);
  o.initial_location = first_positional(args);
  return o;
}

}  // namespace quorin::app
