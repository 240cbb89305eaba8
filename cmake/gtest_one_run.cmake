# Each GoogleTest program runs once, in one process, for all its cases, and
# CTest still shows one result per case:
#   <target>:run    runs the program (under the cross-compiling emulator, if
#                   any) and keeps its output; fails only when it gave none
#   <Suite.Case>    one per case, its result and output read from that run
#   <target>:exit   the program's exit status agrees with its cases' results
# The cases need the run as a CTest fixture, so `ctest -R Suite.Case` runs
# the program first. Starting a program once instead of once per case matters
# under Wine, where each start costs from a tenth of a second to seconds, and
# it shows cases that depend on what ran before them.
#
# The case list is read at CTest time (`--gtest_list_tests`), so building the
# Windows tree never needs Wine.

set(_GTEST_ONE_RUN_STEPS ${CMAKE_CURRENT_LIST_DIR}/gtest_one_run_steps.cmake)

# add_gtest_one_run(<target> RUN_TIMEOUT <seconds>)
function(add_gtest_one_run target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RUN_TIMEOUT" "")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(include_file "${base}_include.cmake")
  set(steps "${_GTEST_ONE_RUN_STEPS}")
  set(emulator "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
  string(CONCAT content
    "set(exe [==[$<TARGET_FILE:${target}>]==])\n"
    "set(tests_file [==[${base}_tests.cmake]==])\n"
    "if(NOT EXISTS \"\${exe}\")\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "  return()\n"
    "endif()\n"
    "if(NOT EXISTS \"\${tests_file}\" OR NOT \"\${tests_file}\" IS_NEWER_THAN \"\${exe}\"\n"
    "   OR NOT \"\${tests_file}\" IS_NEWER_THAN [==[${steps}]==])\n"
    "  execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -DSTEP=list\n"
    "    [==[-DTARGET=${target}]==] \"-DEXE=\${exe}\" [==[-DEMULATOR=${emulator}]==]\n"
    "    [==[-DBASE=${base}]==] [==[-DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}]==]\n"
    "    [==[-DRUN_TIMEOUT=${arg_RUN_TIMEOUT}]==] -P [==[${steps}]==]\n"
    "    RESULT_VARIABLE listed)\n"
    "  if(NOT listed EQUAL 0)\n"
    "    add_test(${target}_NOT_LISTED ${target}_NOT_LISTED)\n"
    "    return()\n"
    "  endif()\n"
    "endif()\n"
    "include(\"\${tests_file}\")\n")
  file(GENERATE OUTPUT "${include_file}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
