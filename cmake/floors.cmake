# The floors: each folder of the game is one library that sees its own headers and those of the
# libraries it links, nothing else. Its include root in the build tree holds a link to its folder
# alone, so `#include "ui/..."` from a folder that does not link zumbo_ui is not found: an include
# that runs back up (or sideways, undeclared) fails to build.
function(zumbo_floor target folder)
  set(root ${PROJECT_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  zumbo_include_check(checked ${target} ${PROJECT_SOURCE_DIR}/${folder})
  target_sources(${target} PRIVATE ${checked})
endfunction()

# A relative include that climbs out (`#include "../ui/button.h"`) is found beside its file,
# around the include roots. The check of `name` fails the build on one in `dirs`
# (cmake/check_includes.cmake names the file and the line); `stamp_var` receives what to
# depend on.
function(zumbo_include_check stamp_var name)
  set(files "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.hpp ${dir}/*.cpp ${dir}/*.cc
         ${dir}/*.inl)
    list(APPEND files ${found})
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/include_checks/${name}.checked)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  string(REPLACE ";" "," dirs "${ARGN}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DDIRS=${dirs} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Checking the relative includes of ${name}" VERBATIM)
  set(${stamp_var} ${stamp} PARENT_SCOPE)
endfunction()

# A folder's library from its sources, on its floor, linking the libraries beneath it.
function(zumbo_folder_library target folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  zumbo_floor(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS} zumbo_warnings)
endfunction()

# What stands above every floor (tests, tools, benchmarks, fuzzers) sees the whole tree.
add_library(zumbo_whole_tree INTERFACE)
target_include_directories(zumbo_whole_tree INTERFACE ${PROJECT_SOURCE_DIR})
# Their relative includes are checked as the floors' are, in every build.
foreach(dir tests tools bench fuzz)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
    list(APPEND whole_tree_dirs ${PROJECT_SOURCE_DIR}/${dir})
  endif()
endforeach()
zumbo_include_check(checked zumbo_whole_tree ${whole_tree_dirs})
add_custom_target(zumbo_whole_tree_includes ALL DEPENDS ${checked})
