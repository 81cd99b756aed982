# The sources below the given folders, at any depth.
function(vorla_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(VORLA_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

# One layer of the program: a library of everything in FOLDERS. It stands ON other layers, and
# keeps the libraries that it WRAPS out of its headers.
function(vorla_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;ON;WRAPS" ${ARGN})
  vorla_sources(sources ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_ON} PRIVATE ${LAYER_WRAPS})
  target_precompile_headers(${name} PRIVATE ${VORLA_COMMON_HEADERS})
endfunction()
