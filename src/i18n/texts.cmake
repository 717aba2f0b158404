# The built-in UI text tables, generated from the data files in i18n/texts.
# The generator refuses a language that lacks or adds a key, keys out of byte
# order, and texts whose placeholders differ from English.
set(QUORIN_I18N_LANGUAGES en de ja zh)
set(QUORIN_I18N_TEXTS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/i18n/texts)
set(QUORIN_I18N_GEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/i18n_generated)
set(QUORIN_I18N_GENERATOR ${CMAKE_SOURCE_DIR}/scripts/gen/i18n_tables.py)

set(quorin_i18n_inputs ${QUORIN_I18N_TEXTS_DIR}/accessors.txt)
foreach(lang IN LISTS QUORIN_I18N_LANGUAGES)
  list(APPEND quorin_i18n_inputs ${QUORIN_I18N_TEXTS_DIR}/${lang}.tsv ${QUORIN_I18N_TEXTS_DIR}/${lang}.plurals.tsv)
endforeach()

add_custom_command(
  OUTPUT ${QUORIN_I18N_GEN_DIR}/text_tables.cpp
         ${QUORIN_I18N_GEN_DIR}/i18n/text_id.h
         ${QUORIN_I18N_GEN_DIR}/i18n/text_accessors.h
  COMMAND python3 ${QUORIN_I18N_GENERATOR} ${QUORIN_I18N_TEXTS_DIR} ${QUORIN_I18N_GEN_DIR} ${QUORIN_I18N_LANGUAGES}
  DEPENDS ${QUORIN_I18N_GENERATOR} ${quorin_i18n_inputs}
  COMMENT "Generating the UI text tables"
  VERBATIM)
target_sources(quorin_i18n PRIVATE
  ${QUORIN_I18N_GEN_DIR}/text_tables.cpp
  ${QUORIN_I18N_GEN_DIR}/i18n/text_id.h
  ${QUORIN_I18N_GEN_DIR}/i18n/text_accessors.h)
target_include_directories(quorin_i18n PUBLIC ${QUORIN_I18N_GEN_DIR})
quorin_unity_skip(${QUORIN_I18N_GEN_DIR}/text_tables.cpp)
