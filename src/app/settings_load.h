#pragma once

namespace quorin::app {

// Connects the settings store to the UI-text layer, so the language a user
// chose in config.ini becomes the current language. The setting names a
// language by its exact code; any other text leaves the language as it is.
void connect_language_setting();

// Reads config.ini, when there is one, into the settings; a missing,
// unreadable or non-UTF-8 file leaves every default.
void load_config_store();

}  // namespace quorin::app
