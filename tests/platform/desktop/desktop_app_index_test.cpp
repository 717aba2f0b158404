/*
 * Checks which programs are offered for a file type, in what order, and which is the default,
 * using desktop entries and association lists written to a temporary folder. Desktop lays out the
 * folders and loads the index anew for each query, so files may change between two checks. For
 * related types, MimeDatabase first turns a type into a chain of itself and its parents, and the
 * index then goes through that chain in order.
 */
#include "platform/desktop/desktop_app_index.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/mime_database.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;

// The extra text follows the MimeType line in the same group, so it has to be whole lines, each
// with its own line break.
std::string entry(std::string_view name, std::string_view types, std::string_view more = "") {
  return "[Desktop Entry]\nType=Application\nName=" + std::string(name) + "\nExec=true %f\nMimeType=" +
         std::string(types) + "\n" + std::string(more);
}

// Two data folders (the user's first) and one configuration folder.
struct Desktop {
  TempDir dir;
  // Order is rank here: the user's data folder wins over the system's for the same id, and de_AT
  // is tried before de. The desktop name selects xfce-mimeapps.list.
  DesktopAppFolders folders() const {
    return DesktopAppFolders{.data_dirs = {(dir.path() / "user").string(), (dir.path() / "system").string()},
                             .config_dirs = {(dir.path() / "config").string()},
                             .desktops = {"xfce"},
                             .languages = {"de_AT", "de"}};
  }
  std::vector<std::string> names(std::span<const std::string> types) const {
    std::vector<std::string> out;
    for (const DesktopApp& app : DesktopAppIndex::load(folders()).apps_for_types(types).apps) out.push_back(app.name);
    return out;
  }
  std::string default_name(std::span<const std::string> types) const {
    const auto found = DesktopAppIndex::load(folders()).apps_for_types(types);
    return found.default_app ? found.default_app->name : "none";
  }
};

const std::vector<std::string> kText{"text/plain"};

TEST(DesktopAppIndex, EntriesAndListsDecideTheProgramsAndTheDefault) {
  Desktop d;
  d.dir.write("system/applications/editor.desktop", entry("Editor", "text/plain;"));
  d.dir.write("system/applications/viewer.desktop", entry("Viewer", "text/plain;"));
  d.dir.write("system/applications/unwanted.desktop", entry("Unwanted", "text/plain;"));
  // An entry in a subfolder gets an id joined with a dash, kde-writer.desktop. It does not claim
  // text/plain, so only the added association below can bring it in.
  d.dir.write("system/applications/kde/writer.desktop", entry("Writer", "application/x-other;"));
  // TryExec names a program that does not exist, which drops the entry.
  d.dir.write("system/applications/gone.desktop", entry("Gone", "text/plain;", "TryExec=/nonexistent/program\n"));
  // The user's entry of the same id replaces the system's: here it hides it.
  d.dir.write("system/applications/hidden.desktop", entry("Hidden", "text/plain;"));
  d.dir.write("user/applications/hidden.desktop", entry("Hidden", "text/plain;", "Hidden=true\n"));
  d.dir.write("config/mimeapps.list",
              "[Added Associations]\ntext/plain=kde-writer.desktop;missing.desktop;\n"
              "[Removed Associations]\ntext/plain=unwanted.desktop;\n");
  // The desktop's own list comes before the plain one.
  d.dir.write("config/xfce-mimeapps.list", "[Default Applications]\ntext/plain=missing.desktop;viewer.desktop;\n");

  // Added associations come first, then the entries that claim the type. missing.desktop has no
  // file and is passed over.
  EXPECT_EQ(d.names(kText), (std::vector<std::string>{"Writer", "Editor", "Viewer"}));
  // The first default in the list has no entry, so the next one counts.
  EXPECT_EQ(d.default_name(kText), "Viewer");

  stdfs::remove(d.dir.path() / "config/xfce-mimeapps.list");
  // With no default list left, the first program offered becomes the default.
  EXPECT_EQ(d.default_name(kText), "Writer");
  EXPECT_EQ(DesktopAppIndex::load(d.folders()).entry_file("kde-writer.desktop"),
            (d.dir.path() / "system/applications/kde/writer.desktop").string());
  EXPECT_FALSE(DesktopAppIndex::load(d.folders()).entry_file("hidden.desktop"));
}

// A named pipe with no writer or a link to /dev/zero among the entries or
// in a list's place would hold or exhaust the window that asks.
TEST(DesktopAppIndex, AnEntryOrListThatIsNoRegularFileCostsOnlyItself) {
  Desktop d;
  // This also creates user/applications, which the pipe and the link below need.
  d.dir.write("user/applications/good.desktop", entry("Good", "text/plain;"));
  d.dir.write("system/applications/pipe.desktop", entry("System Pipe", "text/plain;"));
  // Shares its id with the system's entry and sits in the folder that ranks first.
  ASSERT_EQ(::mkfifo((d.dir.path() / "user/applications/pipe.desktop").c_str(), 0600), 0);
  stdfs::create_symlink("/dev/zero", d.dir.path() / "user/applications/zero.desktop");
  d.dir.mkdir("config");
  ASSERT_EQ(::mkfifo((d.dir.path() / "config/mimeapps.list").c_str(), 0600), 0);
  stdfs::create_symlink("/dev/zero", d.dir.path() / "config/xfce-mimeapps.list");
  // The only list here that can be read. Its zero.desktop has no usable entry anywhere, while
  // pipe.desktop falls back to the system's, which puts System Pipe ahead of Good.
  d.dir.write("user/applications/mimeapps.list", "[Added Associations]\ntext/plain=zero.desktop;pipe.desktop;\n");

  // The unreadable user entry hides nothing: the system's one of that id stays.
  EXPECT_EQ(d.names(kText), (std::vector<std::string>{"System Pipe", "Good"}));
}

TEST(DesktopAppIndex, ProgramsForParentTypesFollowThoseForTheTypeItself) {
  Desktop d;
  d.dir.write("system/mime/globs2", "50:text/x-csrc:*.c\n50:text/x-chdr:*.h\n");
  // The two types name each other as parent, so a walk that forgot where it had been would never
  // end.
  d.dir.write("system/mime/subclasses", "text/x-csrc text/x-generic-source\ntext/x-generic-source text/x-csrc\n");
  d.dir.write("system/mime/aliases", "text/x-c text/x-csrc\n");
  d.dir.write("system/applications/plain.desktop", entry("Plain", "text/plain;"));
  d.dir.write("system/applications/source.desktop", entry("Source", "text/x-generic-source;"));
  d.dir.write("system/applications/c.desktop", entry("C", "text/x-csrc;"));
  const MimeDatabase types = MimeDatabase::load(d.folders().data_dirs);

  // The parents' cycle ends; every text type is a kind of plain text.
  const std::vector<std::string> chain = types.type_and_parents("text/x-c");
  // The alias is resolved before the walk, so text/x-c itself is not in the chain. No line names
  // text/plain as a parent; it comes last on its own.
  EXPECT_EQ(chain, (std::vector<std::string>{"text/x-csrc", "text/x-generic-source", "text/plain"}));
  // Programs follow the order of the types, so the closest match is also the default.
  EXPECT_EQ(d.names(chain), (std::vector<std::string>{"C", "Source", "Plain"}));
  EXPECT_EQ(d.default_name(chain), "C");
  // Only "*.c" is listed, so the capital letter shows that case does not matter here.
  EXPECT_EQ(types.type_for_extension("C"), "text/x-csrc");
}

TEST(DesktopAppIndex, NamesComeInTheUsersLanguage) {
  Desktop d;
  d.dir.write("system/applications/a.desktop", entry("Editor", "text/plain;", "Name[de]=Bearbeiter\nName[fr]=Éditeur\n"));
  d.dir.write("system/applications/b.desktop",
              entry("Viewer", "text/plain;", "Name[de]=Betrachter\nName[de_AT]=Anseher\n"));
  // The first entry has no de_AT name and falls back to de; the second has both, and de_AT wins.
  // The French name is ignored.
  EXPECT_EQ(d.names(kText), (std::vector<std::string>{"Bearbeiter", "Anseher"}));

  struct Case {
    const char* locale;
    std::vector<std::string> keys;
  };
  // Keys run from the most to the least specific. The encoding is dropped and the modifier kept,
  // so "de_AT.UTF-8@euro" tries "de_AT@euro" first and "de" last. C, POSIX and an empty locale
  // give no keys.
  const Case cases[] = {
      {"de_AT.UTF-8@euro", {"de_AT@euro", "de_AT", "de@euro", "de"}},
      {"pt_BR.UTF-8", {"pt_BR", "pt"}},
      {"fr", {"fr"}},
      {"C.UTF-8", {}},
      {"POSIX", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(locale_name_keys(c.locale), c.keys) << c.locale;
}

}  // namespace
}  // namespace quorin::platform
