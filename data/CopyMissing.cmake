cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=... -DFILES=a;b -DDEST_DIR=... -P CopyMissing.cmake
# Copies each of Files from Source dir into Dest dir unless Dest dir has it already.
foreach(name IN LISTS FILES)
  if(NOT EXISTS "${DEST_DIR}/${name}")
    file(COPY_FILE "${SOURCE_DIR}/${name}" "${DEST_DIR}/${name}")
  endif()
endforeach()
