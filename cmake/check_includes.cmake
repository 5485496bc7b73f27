# cmake -DDIRS=a,b -DSTAMP=file -P check_includes.cmake
# Fails when a source under DIRS includes through ".." or an absolute path. Such a file is found
# beside the one that includes it, around the include roots that keep the floors apart
# (cmake/floors.cmake), so it could reach any folder; it is written from the tree's top instead.
string(REPLACE "," ";" dirs "${DIRS}")
set(count 0)
foreach(dir ${dirs})
  file(GLOB_RECURSE files ${dir}/*.h ${dir}/*.hpp ${dir}/*.cpp ${dir}/*.cc ${dir}/*.inl)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX MATCH "[<\"]([^>\"]*)[>\"]" _ "${line}")
      set(path "${CMAKE_MATCH_1}")
      if(NOT path MATCHES "(^|/)\\.\\.(/|$)" AND NOT path MATCHES "^/")
        continue()
      endif()
      # The line's number, for an editor to jump to.
      file(READ ${file} text)
      string(FIND "${text}" "${line}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks number)
      math(EXPR number "${number} + 1")
      string(STRIP "${line}" line)
      message(NOTICE "${file}:${number}: error: '${line}' reaches out of its folder past the "
                     "include roots of the floors; include it from the tree's top, as "
                     "#include \"ui/button.h\", from a library the folder links")
      math(EXPR count "${count} + 1")
    endforeach()
  endforeach()
endforeach()
if(count GREATER 0)
  message(FATAL_ERROR "${count} include(s) through '..' or an absolute path")
endif()
file(TOUCH ${STAMP})
