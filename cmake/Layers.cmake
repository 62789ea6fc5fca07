# tussle_precompiled_header(<target> <header>...): the headers that nearly every file needs, and the given ones.
function(tussle_precompiled_header target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

tussle_precompiled_header(tussle_common_headers)

# tussle_layer(USES <layer>... WRAPS <library>...)
# Makes the current folder and its sub-folders a library: src/engine/core becomes tussle_engine_core.
# USES names the layers it stands on. WRAPS names libraries whose headers must not leave the folder.
function(tussle_layer)
  cmake_parse_arguments(LAYER "" "" "USES;WRAPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target tussle_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM LAYER_USES PREPEND tussle_)

  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${LAYER_USES} fmt::fmt glm::glm PRIVATE ${LAYER_WRAPS})
  target_precompile_headers(${target} REUSE_FROM tussle_common_headers)
endfunction()
