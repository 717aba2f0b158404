# Build time. Nearly every file includes the same standard headers, fmt and,
# in the tests, GoogleTest, and most files of the window room include the
# window's whole state. These are compiled once into precompiled headers that
# the libraries and test programs load instead of parsing them again.
#
# The force-included header also makes those headers visible to files that
# forgot to include them: configure with -DQUORIN_PCH=OFF to check that every
# file still includes what it uses.
option(QUORIN_PCH "Precompile the standard library, fmt and GoogleTest headers" ON)
# A header is shared between targets whose macros differ (the tests' paths),
# which GCC accepts when those macros are not used in it; clang refuses any
# difference, so the clang build (the fuzzers) goes without.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUORIN_PCH OFF)
endif()

# The compiler cache runs through cmake/compile_launcher.sh, which says how
# precompiled headers are cached; -fpch-preprocess keeps the header named in
# the preprocessed text so the cache hashes it into every file using it.
if(QUORIN_PCH AND CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile_launcher.sh ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile_launcher.sh ${CCACHE_PROGRAM})
  target_compile_options(quorin_options INTERFACE -fpch-preprocess)
endif()

# The standard headers most files include, and fmt.
set(QUORIN_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <expected>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <string> <string_view>
  <system_error> <thread> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h>)

# Gives `target` the precompiled header: its own when `FROM` is empty, else
# the one `FROM` made (the two must be compiled with the same options and
# macros, or the compiler refuses the header and -Werror stops the build).
function(quorin_precompile target)
  cmake_parse_arguments(ARG "" "FROM" "HEADERS" ${ARGN})
  if(NOT QUORIN_PCH)
    return()
  endif()
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${QUORIN_PCH_HEADERS} ${ARG_HEADERS})
  endif()
endfunction()

# Unity builds: a library's or test program's files are compiled in batches,
# each batch one compiler run, so the headers they share are parsed and their
# inline code generated once per batch rather than once per file. A batch of 8
# keeps the rebuild after editing one file short. Files of one target
# therefore may not define two helpers of one name in their anonymous
# namespaces; scripts/check_unity finds such names before a build does.
option(QUORIN_UNITY "Compile each library's files in batches" ON)
set(QUORIN_UNITY_BATCH_SIZE 8 CACHE STRING "Files per batch of a unity build")

function(quorin_unity target)
  if(NOT QUORIN_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORIN_UNITY_BATCH_SIZE})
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
