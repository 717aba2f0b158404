# GLSL shaders compiled to SPIR-V at build time and embedded as word arrays.
#
#   quorin_embed_shaders(<target> SOURCES a.vert b.frag ...)
#
# For each source "<name>.<stage>" a header "shaders/<name>_<stage>.h" appears
# on the target's include path, declaring
#   inline constexpr std::uint32_t k<Name><Stage>[]
# in namespace quorin::gpu::shaders ("rect.vert" gives kRectVert). The header
# is rebuilt when the shader or a file it includes changes.
find_program(QUORIN_GLSLC glslc REQUIRED)

function(quorin_embed_shaders target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_shaders)
  set(headers)
  foreach(source ${ARG_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(file_name ${source} NAME)
    string(REPLACE "." "_" stem ${file_name})
    # CamelCase symbol from the snake_case stem.
    string(REPLACE "_" ";" parts ${stem})
    set(symbol "k")
    foreach(part ${parts})
      string(SUBSTRING ${part} 0 1 first)
      string(SUBSTRING ${part} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND symbol ${first}${rest})
    endforeach()

    set(words ${out_dir}/shaders/${stem}.inc)
    set(header ${out_dir}/shaders/${stem}.h)
    file(CONFIGURE OUTPUT ${header} CONTENT
"#pragma once
// Generated from ${file_name}: SPIR-V words for the GPU device layer.
#include <cstdint>

namespace quorin::gpu::shaders {

inline constexpr std::uint32_t ${symbol}[] =
#include \"shaders/${stem}.inc\"
;

}  // namespace quorin::gpu::shaders
")
    add_custom_command(
      OUTPUT ${words}
      COMMAND ${QUORIN_GLSLC} --target-env=vulkan1.3 -O -mfmt=c -MD -MF ${words}.d -o ${words} ${source}
      DEPENDS ${source}
      DEPFILE ${words}.d
      COMMENT "glslc ${file_name}"
      VERBATIM)
    list(APPEND headers ${header} ${words})
  endforeach()
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PRIVATE ${out_dir})
endfunction()
