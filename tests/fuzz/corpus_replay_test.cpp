/*
 * Replays stored inputs through the fuzz harnesses as one ordinary test. A table pairs each
 * harness with the corpus folder of the same name, and the test walks the table, not the disk, so
 * a folder without a row is not replayed.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/bounded_file.h"
#include "fuzz/fuzz_harnesses.h"

namespace {

struct Harness {
  // Doubles as the folder name under the corpus root, so the two must be renamed together.
  std::string_view name;
  bool (*run)(std::string_view);
};

constexpr Harness kHarnesses[] = {
    {"session_ini", fuzz_session_ini},   {"config_ini", fuzz_config_ini},
    {"layouts_ini", fuzz_layouts_ini},   {"folder_views_ini", fuzz_folder_views_ini},
    {"commands_ini", fuzz_commands_ini}, {"tags_ini", fuzz_tags_ini},
    {"plugins_ini", fuzz_plugins_ini},   {"shellext_ini", fuzz_shellext_ini},
    {"dirstats_ini", fuzz_dirstats_ini}, {"activity_ini", fuzz_activity_ini},
    {"location", fuzz_location},
    {"gif", fuzz_gif},                   {"png", fuzz_png},
    {"jpeg", fuzz_jpeg},                 {"webp", fuzz_webp},
    {"tiff", fuzz_tiff},                 {"svg", fuzz_svg},
    {"pdf", fuzz_pdf},                   {"audio_cover", fuzz_audio_cover},
    {"workbook_zip", fuzz_workbook_zip}, {"xls", fuzz_xls},
    {"desktop_exec", fuzz_desktop_exec}, {"file_url", fuzz_file_url},
    {"binary_plist", fuzz_binary_plist}, {"ds_store", fuzz_ds_store},
    {"language_file", fuzz_language_file}, {"plugin_catalogue", fuzz_plugin_catalogue},
    {"tag_values", fuzz_tag_values},     {"update_manifest", fuzz_update_manifest},
};

// Every corpus file through its harness, so the inputs that once found a
// fault keep guarding it in the normal suite, with or without a fuzzer.
TEST(FuzzCorpus, EveryFileReplaysCleanly) {
  const std::filesystem::path corpus = QUORIN_FUZZ_CORPUS_DIR;
  for (const Harness& harness : kHarnesses) {
    const std::filesystem::path folder = corpus / harness.name;
    // A missing folder ends the whole test here, before the iterator would throw on it.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const auto bytes = quorin::base::read_bounded_file(entry.path(), quorin::base::FileKind::Store);
      // A file that cannot be read stops the test, while a harness that returns false is recorded
      // and the replay goes on.
      ASSERT_TRUE(bytes) << entry.path();
      EXPECT_TRUE(harness.run(*bytes)) << entry.path();
      ++files;
    }
    // Without this an empty folder would pass with nothing replayed.
    EXPECT_GT(files, 0u) << folder;
  }
}

}  // namespace
