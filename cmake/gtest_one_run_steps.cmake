# The steps of gtest_one_run.cmake, run with `cmake -DSTEP=<step> ... -P`:
#   list  (at CTest time) list the program's cases and write the CTest file
#   run   run the program once; its output goes to BASE.log, its exit status
#         to BASE.status
#   case  report one case (CASE) from that output
#   exit  check the exit status against the cases' results
# BASE is the path prefix of the program's files in its build folder.
cmake_minimum_required(VERSION 3.20)

# Output of a MinGW program under Wine ends its lines with CR LF.
function(read_text path out)
  file(READ "${path}" text)
  string(REPLACE "\r" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(list_step)
  execute_process(COMMAND ${EMULATOR} "${EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKDIR}" TIMEOUT 60 RESULT_VARIABLE status
                  OUTPUT_FILE "${BASE}.list" ERROR_FILE "${BASE}.list-errors")
  if(NOT status EQUAL 0)
    message(WARNING "${TARGET}: listing its cases ended with ${status}")
    return()
  endif()
  read_text("${BASE}.list" listing)
  string(REPLACE "\n" ";" lines "${listing}")
  set(q "[==[")
  set(e "]==]")
  set(steps "${CMAKE_CURRENT_LIST_FILE}")
  set(step_command "${q}${CMAKE_COMMAND}${e} ${q}-DBASE=${BASE}${e}")
  math(EXPR ctest_timeout "${RUN_TIMEOUT} + 60")
  string(CONCAT out
    "add_test(${q}${TARGET}:run${e} ${step_command} -DSTEP=run ${q}-DEXE=${EXE}${e}"
    " ${q}-DEMULATOR=${EMULATOR}${e} ${q}-DRUN_TIMEOUT=${RUN_TIMEOUT}${e} -P ${q}${steps}${e})\n"
    "set_tests_properties(${q}${TARGET}:run${e} PROPERTIES FIXTURES_SETUP ${q}${TARGET}${e}"
    " WORKING_DIRECTORY ${q}${WORKDIR}${e} TIMEOUT ${ctest_timeout})\n")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*\\.)")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)" AND suite)
      set(name "${suite}${CMAKE_MATCH_1}")
      string(APPEND out
        "add_test(${q}${name}${e} ${step_command} -DSTEP=case ${q}-DCASE=${name}${e} -P ${q}${steps}${e})\n"
        "set_tests_properties(${q}${name}${e} PROPERTIES FIXTURES_REQUIRED ${q}${TARGET}${e}"
        " SKIP_REGULAR_EXPRESSION ${q}\\[  SKIPPED \\]${e})\n")
      if(name MATCHES "(^|\\.|/)DISABLED_")
        string(APPEND out "set_tests_properties(${q}${name}${e} PROPERTIES DISABLED TRUE)\n")
      endif()
    endif()
  endforeach()
  string(APPEND out
    "add_test(${q}${TARGET}:exit${e} ${step_command} -DSTEP=exit -P ${q}${steps}${e})\n"
    "set_tests_properties(${q}${TARGET}:exit${e} PROPERTIES FIXTURES_REQUIRED ${q}${TARGET}${e})\n")
  file(WRITE "${BASE}_tests.cmake" "${out}")
endfunction()

function(run_step)
  file(REMOVE "${BASE}.log" "${BASE}.status")
  string(TIMESTAMP started "%s")
  execute_process(COMMAND ${EMULATOR} "${EXE}" TIMEOUT ${RUN_TIMEOUT} RESULT_VARIABLE status
                  OUTPUT_FILE "${BASE}.log" ERROR_FILE "${BASE}.log")
  string(TIMESTAMP ended "%s")
  math(EXPR seconds "${ended} - ${started}")
  file(WRITE "${BASE}.status" "${status}")
  read_text("${BASE}.log" log)
  string(REGEX MATCHALL "\n\\[  (PASSED|FAILED) +\\] [0-9]+ tests?[^\n]*" summary "\n${log}")
  string(REPLACE "\n" "" summary "${summary}")
  message("${EXE}: ended with ${status} after ${seconds} s ${summary}; output in ${BASE}.log")
  if(NOT log MATCHES "\\[==========\\] Running ")
    message(FATAL_ERROR "the program ran no case; its output:\n${log}")
  endif()
endfunction()

# Prints the end of the output, where a program that stopped says why.
function(print_tail log)
  string(LENGTH "${log}" length)
  set(start 0)
  if(length GREATER 4000)
    math(EXPR start "${length} - 4000")
  endif()
  string(SUBSTRING "${log}" ${start} -1 tail)
  message("--- the end of its output:\n${tail}")
endfunction()

function(case_step)
  read_text("${BASE}.log" log)
  file(READ "${BASE}.status" status)
  set(log "\n${log}")
  string(FIND "${log}" "\n[ RUN      ] ${CASE}\n" begin)
  if(begin EQUAL -1)
    message("${CASE} did not run: the program ended with ${status} before it")
    print_tail("${log}")
    message(FATAL_ERROR "${CASE} did not run")
  endif()
  math(EXPR begin "${begin} + 1")
  string(SUBSTRING "${log}" ${begin} -1 rest)
  # The line that ends the case; a parameterised case's failure line goes on
  # with ", where GetParam() = ...".
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" name_pattern "${CASE}")
  string(REGEX MATCH "\n\\[ +(OK|FAILED|SKIPPED) +\\] ${name_pattern}( \\([0-9]+ ms\\)|, where[^\n]*)" last "${rest}")
  if(NOT last)
    message("${rest}")
    message(FATAL_ERROR "${CASE} did not finish: the program ended with ${status} while it ran")
  endif()
  string(FIND "${rest}" "${last}" end)
  string(LENGTH "${last}" last_length)
  math(EXPR end "${end} + ${last_length}")
  string(SUBSTRING "${rest}" 0 ${end} section)
  message("${section}")
  if(CMAKE_MATCH_1 STREQUAL "FAILED")
    message(FATAL_ERROR "${CASE} failed")
  endif()
endfunction()

function(exit_step)
  read_text("${BASE}.log" log)
  file(READ "${BASE}.status" status)
  set(expected 0)
  if(log MATCHES "\n\\[  FAILED  \\] [0-9]+ tests?, listed below")
    set(expected 1)
  endif()
  if(NOT status STREQUAL expected)
    print_tail("\n${log}")
    message(FATAL_ERROR "the program ended with ${status}; its cases' results call for ${expected}")
  endif()
  message("ended with ${status}, as its cases' results call for")
endfunction()

if(NOT COMMAND ${STEP}_step)
  message(FATAL_ERROR "unknown step '${STEP}'")
endif()
cmake_language(CALL ${STEP}_step)
