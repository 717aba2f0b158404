#pragma once

namespace quorin::app {

// Reads the user's language files (overrides of the built-in languages and
// custom languages) from the data folder. The system's preferred languages
// choose the UI language after this, so a custom language can match them;
// config.ini, read next, has the last word when it names a language.
void load_language_store();

}  // namespace quorin::app
