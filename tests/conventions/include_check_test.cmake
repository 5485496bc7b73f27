# cmake -DSCRIPT=cmake/check_includes.cmake -DWORK=dir -P include_check_test.cmake
# The include check on a folder of one file per case: an include through ".." or an absolute
# path fails the check, naming the file and the line; one from the tree's top passes.
set(refused "\"../ui/button.h\"" "<../ui/button.h>" "\"ui/../app/shell.h\"" "\"/usr/include/x.h\""
            "\"..\"")
set(accepted "\"ui/button.h\"" "<vector>" "\"ui/two..dots.h\"" "\"button.h\"")

function(check include expect_failure)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/folder/file.cpp "// a case\n\n  #  include ${include}\nint x;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIRS=${WORK}/folder -DSTAMP=${WORK}/stamp
                          -P ${SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_failure)
    if(result EQUAL 0 OR EXISTS ${WORK}/stamp)
      message(FATAL_ERROR "#include ${include} passed the check")
    endif()
    if(NOT out MATCHES "folder/file.cpp:3: error: ")
      message(FATAL_ERROR "#include ${include} failed without its file and line:\n${out}")
    endif()
  elseif(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/stamp)
    message(FATAL_ERROR "#include ${include} failed the check:\n${out}")
  endif()
endfunction()

foreach(include ${refused})
  check(${include} TRUE)
endforeach()
foreach(include ${accepted})
  check(${include} FALSE)
endforeach()
file(REMOVE_RECURSE ${WORK})
