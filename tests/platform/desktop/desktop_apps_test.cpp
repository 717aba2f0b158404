#include "platform/desktop/desktop_apps.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

// The desktop's folders are read once per process, so the lookup runs in a
// child that sees only the temporary ones; it reports "name|file|icon" per
// program and "default:" with the default's file.
std::string lookup_in_child(const testing::TempDir& dir, const char* extension) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (dir.path() / "none").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (dir.path() / "none").c_str(), 1);
    ::setenv("XDG_CURRENT_DESKTOP", "", 1);
    const DesktopAppsForType found = system_apps_for_extension(extension);
    std::string out;
    for (const DesktopApp& app : found.apps) out += app.name + "|" + app.path + "|" + app.icon + "\n";
    out += "default:" + (found.default_app ? found.default_app->path : std::string("none")) + "\n";
    (void)!::write(fds[1], out.data(), out.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  // A lookup that waits on a file for good is a failure, not a hung test.
  pollfd ready{.fd = fds[0], .events = POLLIN, .revents = 0};
  while (::poll(&ready, 1, 20000) == 1) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return out;
}

TEST(SystemAppsForExtension, TypeFromTheNameProgramsFromEntriesDefaultFromMimeapps) {
  testing::TempDir dir;
  dir.write("data/mime/globs2", "50:application/x-quorin-probe:*.qprobe\n");
  const std::string apps = (dir.path() / "data/applications").string();
  dir.write("data/applications/first.desktop",
            "[Desktop Entry]\nType=Application\nName=First Viewer\nExec=true first %F\nIcon=first-icon\n"
            "MimeType=application/x-quorin-probe;\n");
  dir.write("data/applications/second.desktop",
            "[Desktop Entry]\nType=Application\nName=Second Viewer\nExec=true second %f\n"
            "MimeType=application/x-quorin-probe;\n");
  dir.write("data/applications/other.desktop",
            "[Desktop Entry]\nType=Application\nName=Other\nExec=true other %f\nMimeType=text/x-unrelated;\n");
  // The index the desktop's update-desktop-database keeps of MimeType keys.
  dir.write("data/applications/mimeinfo.cache",
            "[MIME Cache]\napplication/x-quorin-probe=first.desktop;second.desktop;\ntext/x-unrelated=other.desktop;\n");
  dir.write("config/mimeapps.list", "[Default Applications]\napplication/x-quorin-probe=second.desktop\n");

  const std::string out = lookup_in_child(dir, "qprobe");
  EXPECT_NE(out.find("First Viewer|" + apps + "/first.desktop|first-icon\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Second Viewer|" + apps + "/second.desktop|\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Other"), std::string::npos) << out;
  EXPECT_NE(out.find("default:" + apps + "/second.desktop\n"), std::string::npos) << out;

  // A name no glob knows gives nothing.
  EXPECT_EQ(lookup_in_child(dir, "nosuchext"), "default:none\n");
}

// A named pipe with no writer or a link to /dev/zero as an entry the lists
// name, or as a list itself, would hold the window that opens Open With.
TEST(SystemAppsForExtension, AnEntryOrListThatIsNoRegularFileCostsOnlyItself) {
  testing::TempDir dir;
  dir.write("data/mime/globs2", "50:application/x-quorin-probe:*.qprobe\n");
  const std::string apps = (dir.path() / "data/applications").string();
  dir.write("data/applications/good.desktop",
            "[Desktop Entry]\nType=Application\nName=Good\nExec=true %f\nMimeType=application/x-quorin-probe;\n");
  ASSERT_EQ(::mkfifo((apps + "/pipe.desktop").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", apps + "/zero.desktop");
  dir.write("data/applications/mimeinfo.cache",
            "[MIME Cache]\napplication/x-quorin-probe=pipe.desktop;zero.desktop;good.desktop;\n");
  dir.write("data/applications/mimeapps.list",
            "[Added Associations]\napplication/x-quorin-probe=pipe.desktop;zero.desktop;\n");

  EXPECT_EQ(lookup_in_child(dir, "qprobe"), "Good|" + apps + "/good.desktop|\ndefault:" + apps + "/good.desktop\n");
  dir.mkdir("config");
  ASSERT_EQ(::mkfifo((dir.path() / "config/mimeapps.list").c_str(), 0600), 0);
  EXPECT_EQ(lookup_in_child(dir, "qprobe"), "Good|" + apps + "/good.desktop|\ndefault:" + apps + "/good.desktop\n");
}

}  // namespace
}  // namespace quorin::platform
