# Build time. Precompiled headers were tried and dropped: with files compiled
# in batches they saved nothing measurable, and a precompiled header embeds
# its checkout's paths, so the compiler cache could never reuse an object
# built with one in another checkout (a fresh clone rebuilt everything).
#
# Unity builds: a library's or test program's files are compiled in batches,
# each batch one compiler run, so the headers they share are parsed and their
# inline code generated once per batch rather than once per file. A batch of 8
# keeps the rebuild after editing one file short. Files of one target
# therefore may not define two helpers of one name in their anonymous
# namespaces; scripts/check_unity finds such names before a build does.
option(QUORIN_UNITY "Compile each library's files in batches" ON)
set(QUORIN_UNITY_BATCH_SIZE 8 CACHE STRING "Files per batch of a unity build")

# The batch files are written here rather than by CMake's own unity builds:
# those include each file by its absolute path, so every checkout compiles
# batches of a different text and the compiler cache never reuses an object
# from another clone. Ours include each file by its path relative to the batch
# file, which is the same in every checkout whose build folder lies inside it.
# The batches are filled once the target's folder has been read, so files
# added and skipped after the target was declared are counted.
function(quorin_unity target)
  if(NOT QUORIN_UNITY)
    return()
  endif()
  # A deferred call reads its arguments when it runs, so the name is put in
  # the call's text now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _quorin_write_unity_batches [[${target}]])")
endfunction()

function(_quorin_write_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  set(kept)
  set(batched)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated ${source} GENERATED)
    get_source_file_property(own_options ${source} COMPILE_OPTIONS)
    get_source_file_property(own_definitions ${source} COMPILE_DEFINITIONS)
    if(source MATCHES "\\.cpp$" AND NOT skip AND NOT generated AND NOT own_options AND NOT own_definitions)
      list(APPEND batched ${source})
    else()
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(batch_files)
  set(index 0)
  set(count 0)
  set(text "")
  list(LENGTH batched total)
  foreach(source ${batched})
    file(RELATIVE_PATH relative ${batch_dir} ${source})
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR total "${total} - 1")
    if(count EQUAL QUORIN_UNITY_BATCH_SIZE OR total EQUAL 0)
      set(batch ${batch_dir}/batch_${index}.cpp)
      # Written only when its text changed, so a new configure run does not
      # compile every batch again.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
      list(APPEND batch_files ${batch})
      math(EXPR index "${index} + 1")
      set(count 0)
      set(text "")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batch_files})
endfunction()

# Generated tables are large and never edited: they stay out of the batches,
# so editing a file beside them does not compile them again.
function(quorin_unity_skip)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Linking. The sanitized programs are large: the default linker spends about
# 16 s writing the program alone, most of a rebuild after editing one file;
# lld (installed by scripts/bootstrap) writes it in about 3 s.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUORIN_HAVE_LLD)
if(QUORIN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
