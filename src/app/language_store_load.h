#pragma once

namespace quorin::app {

// Reads the user's language files (overrides of the built-in languages and
// custom languages), then lets the system's preferred languages choose the UI
// language again, now that custom languages can match. config.ini, read right
// after, has the last word when it names a language.
void load_language_store();

}  // namespace quorin::app
