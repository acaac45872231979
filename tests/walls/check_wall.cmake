# Compiles SOURCE with HEADER included before its first line, on the include path INCLUDES, and
# succeeds only when the compiler stops because HEADER is not found there.
list(TRANSFORM INCLUDES PREPEND -I)
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${INCLUDES} -include ${HEADER} ${SOURCE}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
  OUTPUT_QUIET)
string(REGEX MATCH "[^\n]*No such file or directory" said "${errors}")
message("${said}")
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled with ${HEADER} put first: the wall has a gap")
endif()
string(FIND "${said}" "${HEADER}: No such file or directory" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} failed otherwise than by not finding ${HEADER}:\n${errors}")
endif()
