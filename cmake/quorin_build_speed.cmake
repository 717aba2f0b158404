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
