# The lists that ship with the programs: extention.txt (the handled extensions and their
# dialog filters) and reservedword.txt (the keyword list of each extension). Both programs
# read them from their own folder, PROGRAM_DIR, so each build puts them there once. A file
# already there is left alone: tessick edits reservedword.txt, and a rebuild must not take
# those edits back.
set(SHIPPED_DATA_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SHIPPED_DATA_FILES extention.txt reservedword.txt)

# One copy for both programs: two copies after two links could race into the same folder.
add_custom_target(shipped_data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SHIPPED_DATA_DIR} "-DFILES=${SHIPPED_DATA_FILES}"
          -DDEST_DIR=${PROGRAM_DIR} -P ${SHIPPED_DATA_DIR}/CopyMissing.cmake
  COMMENT "Putting the shipped lists beside the programs"
  VERBATIM)

# Builds Target into PROGRAM_DIR, beside the lists.
function(ship_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
  add_dependencies(${target} shipped_data)
endfunction()
