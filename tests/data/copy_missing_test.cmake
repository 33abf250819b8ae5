cmake_minimum_required(VERSION 3.25)
# The build's copy of the shipped lists: a missing list is put in place, a list already
# there (one edited with tessick) is left as it is.
# cmake -DDATA_DIR=<data> -DWORK_DIR=<an empty folder of the build> -P copy_missing_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/reservedword.txt" "[.cpp]\r\ncount=1\r\n0=edited\r\n")
file(SHA256 "${WORK_DIR}/reservedword.txt" edited)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${DATA_DIR} "-DFILES=extention.txt;reservedword.txt"
          -DDEST_DIR=${WORK_DIR} -P ${DATA_DIR}/CopyMissing.cmake
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the copy failed: ${result}")
endif()

file(SHA256 "${WORK_DIR}/reservedword.txt" kept)
if(NOT kept STREQUAL edited)
  message(FATAL_ERROR "an edited reservedword.txt was overwritten")
endif()
file(SHA256 "${WORK_DIR}/extention.txt" copied)
file(SHA256 "${DATA_DIR}/extention.txt" shipped)
if(NOT copied STREQUAL shipped)
  message(FATAL_ERROR "the missing extention.txt was not copied whole")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
