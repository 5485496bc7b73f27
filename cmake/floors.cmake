# The floors: each folder of the game is one library that sees its own headers and those of the
# libraries it links, nothing else. Its include root in the build tree holds a link to its folder
# alone, so `#include "ui/..."` from a folder that does not link zumbo_ui is not found: an include
# that runs back up (or sideways, undeclared) fails to build.
function(zumbo_floor target folder)
  set(root ${PROJECT_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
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
