/*
 * Declares the functions that QUORIN_FUZZ_HARNESS(name) defines as fuzz_name, so that the corpus
 * replay test can put their addresses in its table. A declaration here whose name has no matching
 * definition shows up only at link time, once the table uses it.
 */
#pragma once

#include <string_view>

// The harnesses, one per parser or decoder; each folder under tests/fuzz/corpus/ is
// named after one of them.
bool fuzz_session_ini(std::string_view input);
bool fuzz_config_ini(std::string_view input);
bool fuzz_layouts_ini(std::string_view input);
bool fuzz_folder_views_ini(std::string_view input);
bool fuzz_commands_ini(std::string_view input);
bool fuzz_tags_ini(std::string_view input);
bool fuzz_plugins_ini(std::string_view input);
bool fuzz_shellext_ini(std::string_view input);
bool fuzz_dirstats_ini(std::string_view input);
bool fuzz_activity_ini(std::string_view input);
bool fuzz_location(std::string_view input);
bool fuzz_gif(std::string_view input);
bool fuzz_png(std::string_view input);
bool fuzz_jpeg(std::string_view input);
bool fuzz_webp(std::string_view input);
bool fuzz_tiff(std::string_view input);
bool fuzz_svg(std::string_view input);
bool fuzz_pdf(std::string_view input);
bool fuzz_audio_cover(std::string_view input);
// The input is a marked list of members that the harness packs itself, so corpus files here are
// not zips.
bool fuzz_workbook_zip(std::string_view input);
// Input without the eight leading bytes the harness checks for passes before the reader is called.
bool fuzz_xls(std::string_view input);
bool fuzz_desktop_exec(std::string_view input);
bool fuzz_file_url(std::string_view input);
bool fuzz_binary_plist(std::string_view input);
bool fuzz_ds_store(std::string_view input);
bool fuzz_language_file(std::string_view input);
bool fuzz_plugin_catalogue(std::string_view input);
bool fuzz_tag_values(std::string_view input);
bool fuzz_update_manifest(std::string_view input);
