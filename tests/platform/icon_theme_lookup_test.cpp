// Icon theme indexes, the order themes are searched in, the choice of a
// size folder, and which theme the user chose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/icon_theme_index.h"
#include "platform/desktop/icon_theme_name.h"
#include "platform/desktop/icon_theme_set.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using testing::TempDir;

// An index that only inherits.
std::string inheriting(std::string_view parents) {
  // The index lists a folder with a size as well, so it is a complete theme and the parents are
  // all that differs between the themes built from it.
  return "[Icon Theme]\nName=x\nInherits=" + std::string(parents) + "\nDirectories=apps\n\n[apps]\nSize=16\n";
}

// Two listed folders must be dropped: "nosize" because its group has no Size, and "../outside"
// because it leads out of the theme, although its Size is valid. The comma at the end of the list
// must not add an empty folder.
TEST(IconThemeIndex, ReadsFolderListsAndDefaults) {
  const auto index = parse_index_theme(
      "# comment\n"
      "[Icon Theme]\n"
      "Name = Test\n"
      "Inherits=Base, hicolor\n"
      "Directories=16x16/apps,scalable/apps,nosize,../outside,\n"
      "ScaledDirectories=16x16@2/apps\n"
      "\n"
      "[16x16/apps]\nSize=16\nType=Fixed\n"
      "[scalable/apps]\nSize=48\nType=Scalable\nMinSize=8\nMaxSize=512\n"
      "[nosize]\nType=Fixed\n"
      "[../outside]\nSize=16\n"
      "[16x16@2/apps]\nSize=16\nScale=2\nThreshold=1\n");
  ASSERT_TRUE(index);
  // The space after the comma in "Base, hicolor" is not part of the name.
  EXPECT_EQ(index->inherits, (std::vector<std::string>{"Base", "hicolor"}));
  using enum IconDirType;
  // Keys left out take defaults: Scale 1, Type Threshold, Threshold 2, and MinSize and MaxSize
  // equal to Size. The scaled folder comes after the plain ones.
  const std::vector<IconDir> expected = {
      {.path = "16x16/apps", .size = 16, .scale = 1, .type = Fixed, .min_size = 16, .max_size = 16, .threshold = 2},
      {.path = "scalable/apps", .size = 48, .scale = 1, .type = Scalable, .min_size = 8, .max_size = 512,
       .threshold = 2},
      {.path = "16x16@2/apps", .size = 16, .scale = 2, .type = Threshold, .min_size = 16, .max_size = 16,
       .threshold = 1},
  };
  EXPECT_EQ(index->dirs, expected);
  EXPECT_FALSE(parse_index_theme("[Other]\nDirectories=a\n"));
}

// A match needs the same scale, while the distance compares real pixels, size times scale. So
// fixed2 (16 at scale 2) does not match 32 at scale 1, yet its distance is 0, and fixed at 16@2 is
// 32 - 16 = 16 away.
TEST(IconThemeIndex, MatchesAndMeasuresSizesByFolderType) {
  const IconDir fixed{.path = "f", .size = 16, .type = IconDirType::Fixed};
  const IconDir fixed2{.path = "f2", .size = 16, .scale = 2, .type = IconDirType::Fixed};
  const IconDir scalable{.path = "s", .size = 48, .type = IconDirType::Scalable, .min_size = 8, .max_size = 512};
  const IconDir threshold{.path = "t", .size = 32, .type = IconDirType::Threshold, .threshold = 2};
  struct Case {
    // Refers to the folders declared above, which therefore have to outlive the table.
    const IconDir& dir;
    int size, scale;
    bool matches;
    std::int64_t distance;
  };
  // Ranges are measured from their nearer end: scalable covers 8 to 512, so 600 is 88 off and 4 is
  // 4 off. Threshold covers 32 ± 2, so 20 is 30 - 20 = 10 off and 40 is 40 - 34 = 6 off.
  const Case cases[] = {
      {fixed, 16, 1, true, 0},       {fixed, 20, 1, false, 4},      {fixed, 16, 2, false, 16},
      {fixed2, 16, 2, true, 0},      {fixed2, 32, 1, false, 0},     {fixed2, 24, 1, false, 8},
      {scalable, 100, 1, true, 0},   {scalable, 4, 1, false, 4},    {scalable, 600, 1, false, 88},
      {threshold, 30, 1, true, 0},   {threshold, 34, 1, true, 0},   {threshold, 20, 1, false, 10},
      {threshold, 40, 1, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir.path + " at " + std::to_string(c.size) + "@" + std::to_string(c.scale));
    EXPECT_EQ(directory_matches_size(c.dir, c.size, c.scale), c.matches);
    EXPECT_EQ(directory_size_distance(c.dir, c.size, c.scale), c.distance);
  }
}

TEST(IconThemeSet, SearchesInheritedThemesDepthFirstOnceAndHicolorLast) {
  TempDir tmp;
  tmp.write("icons/A/index.theme", inheriting("B, C"));
  tmp.write("icons/B/index.theme", inheriting("D,hicolor,Missing"));
  tmp.write("icons/C/index.theme", inheriting("A,B"));  // a cycle back to A
  tmp.write("icons/D/index.theme", inheriting(""));
  tmp.write("icons/hicolor/index.theme", inheriting(""));
  // A folder without index.theme does not count as a theme, even with icons folders in it.
  tmp.mkdir("icons/NoIndex/apps");
  const std::vector<std::string> base = {(tmp.path() / "icons").string()};
  // From A the walk enters B and then B's parent D before it returns to C. C's parents were
  // already visited, which ends the cycle, Missing is skipped, and hicolor waits for the end
  // although B names it early.
  EXPECT_EQ(IconThemeSet::load(base, "A").theme_names(), (std::vector<std::string>{"A", "B", "D", "C", "hicolor"}));
  EXPECT_EQ(IconThemeSet::load(base, "C").theme_names(), (std::vector<std::string>{"C", "A", "B", "D", "hicolor"}));
  EXPECT_EQ(IconThemeSet::load(base, "Nope").theme_names(), (std::vector<std::string>{"hicolor"}));
  EXPECT_EQ(IconThemeSet::load(base, "NoIndex").theme_names(), (std::vector<std::string>{"hicolor"}));
  // Joined to the base folder this would reach the real theme A, but a name containing a path is
  // not accepted.
  EXPECT_EQ(IconThemeSet::load(base, "../icons/A").theme_names(), (std::vector<std::string>{"hicolor"}));
}

TEST(IconThemeSet, PicksTheFolderThatServesTheSizeElseTheNearest) {
  TempDir tmp;
  // Only "home" holds the index, yet it also describes the theme's folders under "share".
  tmp.write("home/T/index.theme",
            "[Icon Theme]\n"
            "Directories=16x16/mimetypes,32x32/mimetypes,scalable/mimetypes\n"
            "ScaledDirectories=16x16@2/mimetypes\n"
            "[16x16/mimetypes]\nSize=16\nType=Fixed\n"
            "[32x32/mimetypes]\nSize=32\nType=Threshold\nThreshold=4\n"
            "[scalable/mimetypes]\nSize=48\nType=Scalable\nMinSize=40\nMaxSize=256\n"
            "[16x16@2/mimetypes]\nSize=16\nScale=2\nType=Fixed\n");
  // The theme's folders lie in both base folders; the first one wins.
  for (const char* file : {"home/T/16x16/mimetypes/doc.png", "home/T/16x16/mimetypes/doc.svg",
                           "share/T/16x16/mimetypes/doc.png", "share/T/32x32/mimetypes/doc.png",
                           "share/T/scalable/mimetypes/doc.svg", "home/T/16x16@2/mimetypes/doc.png",
                           "home/T/16x16/mimetypes/old.xpm"}) {
    // Empty files are enough, because the lookup goes by a file's name and place and does not
    // decode the picture.
    tmp.write(file, "");
  }
  const auto root = tmp.path().string();
  // The order of the base folders matters: 16x16/mimetypes/doc.png exists in both, and the one
  // under "home" must be found.
  const IconThemeSet themes = IconThemeSet::load({root + "/home", root + "/share"}, "T");
  const std::vector<std::string> doc = {"doc"};
  struct Case {
    int size, scale;
    std::string file;
  };
  // Where no folder matches, the smallest distance wins. For 20 the fixed 16 is 4 off and the
  // threshold range 28 to 36 is 8 off; for 24 it is the other way round, 8 against 4. For 300 the
  // scalable range ends at 256, 44 off, nearer than the rest.
  const Case cases[] = {
      {16, 1, "/home/T/16x16/mimetypes/doc.png"},     // exact; png before svg
      {29, 1, "/share/T/32x32/mimetypes/doc.png"},    // within the threshold
      {100, 1, "/share/T/scalable/mimetypes/doc.svg"},  // within the scalable range
      {16, 2, "/home/T/16x16@2/mimetypes/doc.png"},   // the scaled folder
      {20, 1, "/home/T/16x16/mimetypes/doc.png"},     // nearest: 4 px off
      {24, 1, "/share/T/32x32/mimetypes/doc.png"},    // nearest: 4 px below the threshold range
      {300, 1, "/share/T/scalable/mimetypes/doc.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "@" + std::to_string(c.scale));
    EXPECT_EQ(themes.find_icon(doc, c.size, c.scale), root + c.file);
  }
  const std::vector<std::string> old = {"old"};
  EXPECT_EQ(themes.find_icon(old, 16), std::nullopt) << "XPM pictures are not read";
}

TEST(IconThemeSet, TriesEveryNameInAThemeBeforeTheNextTheme) {
  TempDir tmp;
  // Starts with a line break because it is appended both to an Inherits line and to a bare group
  // header. The range 1 to 512 covers the size asked for, so size does not influence which picture
  // is found.
  const std::string apps = "\nDirectories=apps\n[apps]\nSize=48\nType=Scalable\nMinSize=1\nMaxSize=512\n";
  tmp.write("icons/Child/index.theme", "[Icon Theme]\nInherits=Parent" + apps);
  tmp.write("icons/Parent/index.theme", "[Icon Theme]" + apps);
  tmp.write("icons/hicolor/index.theme", "[Icon Theme]" + apps);
  tmp.write("icons/Parent/apps/text-x-generic.svg", "");
  tmp.write("icons/hicolor/apps/text-x-python.png", "");
  tmp.write("pixmaps/legacy-app.png", "");
  const auto root = tmp.path().string();
  // The pixmaps folder holds no theme, only a picture lying directly in it.
  const std::vector<std::string> base = {root + "/icons", root + "/pixmaps"};
  const std::vector<std::string> python = {"text-x-python", "text-x-generic"};
  const std::vector<std::string> legacy = {"legacy-app"};
  // From the icons folder the first name would lead to the existing legacy-app.png, so finding
  // nothing shows that names with a path are refused. No file is called "none".
  const std::vector<std::string> unsafe = {"../pixmaps/legacy-app", "none"};

  const IconThemeSet child = IconThemeSet::load(base, "Child");
  // The preferred name exists only in hicolor, but Parent comes earlier and has the generic one,
  // so the theme's order outweighs the order of names.
  EXPECT_EQ(child.find_icon(python, 32), root + "/icons/Parent/apps/text-x-generic.svg");
  EXPECT_EQ(child.find_icon(legacy, 32), root + "/pixmaps/legacy-app.png") << "a picture lying in a base folder";
  EXPECT_EQ(child.find_icon(unsafe, 32), std::nullopt);
  // An unknown theme leaves hicolor, which has the specific picture.
  EXPECT_EQ(IconThemeSet::load(base, "Gone").find_icon(python, 32), root + "/icons/hicolor/apps/text-x-python.png");
}

TEST(IconThemeName, DesktopSettingThenGtkSettingsThenAdwaita) {
  TempDir tmp;
  // The same key in another group must not be taken, and the spaces around "=" are not part of the
  // value.
  tmp.write("config/gtk-3.0/settings.ini",
            "[Other]\ngtk-icon-theme-name=Wrong\n[Settings]\ngtk-theme-name=Foo\ngtk-icon-theme-name = Papirus-Dark\n");
  // A key with an empty value counts as not set, so the search goes on to Adwaita.
  tmp.write("empty/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=\n");
  DesktopSettings desktop;
  EXPECT_EQ(choose_icon_theme_name(desktop, tmp.path() / "config"), "Papirus-Dark");
  EXPECT_EQ(choose_icon_theme_name(desktop, tmp.path() / "empty"), "Adwaita");
  EXPECT_EQ(choose_icon_theme_name(desktop, tmp.path() / "absent"), "Adwaita");
  EXPECT_EQ(choose_icon_theme_name(desktop, std::nullopt), "Adwaita");
  // Once the desktop names a theme, it wins over the Papirus-Dark that the settings file still
  // holds.
  desktop.icon_theme_name = "breeze";
  EXPECT_EQ(choose_icon_theme_name(desktop, tmp.path() / "config"), "breeze");
}

}  // namespace
}  // namespace quorin::platform
