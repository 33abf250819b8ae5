cmake_minimum_required(VERSION 3.25)
# `make run` configures a build of the two programs and the libraries under them alone: no
# test, no benchmark, no second compile of the editor. A build with the tests (this one)
# has the editor's check without Qt.
# cmake -DSOURCE_DIR=<tree> -DTEST_BUILD_DIR=<this build> -DWORK_DIR=<an empty folder> -P run_targets_test.cmake

# The names of the targets a configured build folder holds.
function(target_names build_dir out)
  file(STRINGS "${build_dir}/CMakeFiles/TargetDirectories.txt" dirs)
  set(names)
  foreach(dir IN LISTS dirs)
    get_filename_component(name "${dir}" NAME)
    string(REGEX REPLACE "\\.dir$" "" name "${name}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

target_names("${TEST_BUILD_DIR}" with_tests)
if(NOT "editor_without_qt" IN_LIST with_tests)
  message(FATAL_ERROR "a build with the tests has no editor_without_qt")
endif()

# The configure step of `make run`, as the Makefile has it, into the work folder.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND make -n -s programs "BUILD_RELEASE=${WORK_DIR}"
                WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE plan RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make -n programs failed: ${result}")
endif()
string(REGEX MATCH "(^|\n)cmake -S [^\n]*" configure "${plan}")
if(NOT configure)
  message(FATAL_ERROR "no configure step in:\n${plan}")
endif()
string(STRIP "${configure}" configure)
separate_arguments(configure UNIX_COMMAND "${configure}")
list(POP_FRONT configure)
execute_process(COMMAND ${CMAKE_COMMAND} ${configure} WORKING_DIRECTORY "${SOURCE_DIR}"
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring as make run does failed: ${result}")
endif()

target_names("${WORK_DIR}" for_run)
foreach(program plovrant tessick)
  if(NOT program IN_LIST for_run)
    message(FATAL_ERROR "make run would not build ${program}")
  endif()
endforeach()
foreach(name IN LISTS for_run)
  if(name MATCHES "_tests$|^bench_|^editor_without_qt$")
    message(FATAL_ERROR "make run would build ${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
