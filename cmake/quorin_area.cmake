# One static library per source area (src/<area>), built from every .cpp under
# that folder, so adding a file needs no edit here.
function(quorin_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(sources)
    add_library(quorin_${area} STATIC ${sources})
    target_link_libraries(quorin_${area} PUBLIC quorin_options ${ARG_DEPS})
    quorin_unity(quorin_${area})
  else()
    # An area with headers only (or none yet) still gives a target to link.
    add_library(quorin_${area} INTERFACE)
    target_link_libraries(quorin_${area} INTERFACE quorin_options ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test area (tests/<area>), from every .cpp under it.
function(quorin_test_area area)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(quorin_${area}_tests ${sources})
  target_link_libraries(quorin_${area}_tests PRIVATE quorin_options quorin_test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  # Test files are compiled in batches too: GoogleTest's macros and the
  # fixtures' headers are the bulk of each file's compile. Helpers two test
  # files share live in tests/support (or the area's own header); file-local
  # ones need names of their own (scripts/check_unity).
  quorin_unity(quorin_${area}_tests)
  # Every test runs in a process of its own, and a sanitized position-
  # independent program spends about a second at each start relocating
  # itself; linked at a fixed address the test programs start in half the
  # time, which over thousands of tests is minutes of the suite.
  target_link_options(quorin_${area}_tests PRIVATE -no-pie)
  # Files that include Xlib compile on their own: its macros (None, Success,
  # Status, Bool…) would reach the files after them in a batch and break the
  # headers those include. A test support header that includes Xlib counts
  # as including it.
  foreach(source ${sources})
    file(STRINGS ${source} x11_includes REGEX "^#include <X11/")
    file(STRINGS ${source} support_includes REGEX "^#include \"support/[^\"]+\"")
    foreach(line ${support_includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${header} header_x11 REGEX "^#include <X11/")
        list(APPEND x11_includes ${header_x11})
      endif()
    endforeach()
    if(x11_includes)
      quorin_unity_skip(${source})
    endif()
  endforeach()
  # Home, config folder, time zone and locale are set by the test main
  # (support/test_main.cpp); this carries one extra variable at most, since
  # discovered tests cannot take a list here.
  set(env_property)
  if(ARG_ENVIRONMENT)
    set(env_property ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  # Tests that put windows on an X display each take a display of their own
  # (scripts/test starts several virtual ones and hands them out as ctest
  # resources), so no window covers another's pixels.
  set(lock_property)
  if("gui" IN_LIST labels)
    set(lock_property RESOURCE_GROUPS "display:1")
  endif()
  gtest_discover_tests(quorin_${area}_tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}" ${env_property} ${lock_property}
    DISCOVERY_TIMEOUT 60)
endfunction()
