# Warnings are errors on our own code only; third-party headers come in as SYSTEM.
function(squish_project_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # The fuzz build is clang's, for finding crashes; GCC's builds hold the code to its warnings.
  if(NOT SQUISH_BUILD_FUZZERS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports std::string concatenation as overlapping memcpy (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # On the phones' CPU every operation on four lanes (slime/vertex_lanes.h,
  # engine/render/cloth_float4.h) must be one NEON instruction: GCC says when it has to split one
  # into single floats, and here that fails the build. (On x86-64 without SSSE3 a few shuffles
  # are split, so the check is arm64's.)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wvector-operation-performance)
  endif()
endfunction()

# Targets outside the rooms (back ends, the program, tests, benchmarks) see the whole tree.
function(squish_whole_tree target)
  squish_project_flags(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A room: one static library of the sources under `dir`, which can include only its own headers
# and those of the targets it LINKS. Its folder reaches the compiler through a folder of the build
# tree holding a link to it and nothing else, so an include of a room it does not link is not
# found and the build fails there.
function(squish_room name dir)
  cmake_parse_arguments(ROOM "" "" "LINKS" ${ARGN})
  squish_collect_sources(sources ${dir})
  add_library(${name} STATIC ${sources})
  squish_project_flags(${name})
  set(root ${CMAKE_BINARY_DIR}/rooms/${name})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ROOM_LINKS})
endfunction()

# Collects the sources under the given folders (relative to the project root).
# Globbing keeps the build files out of the way when a folder gains a file.
function(squish_collect_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
