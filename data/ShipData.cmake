# The lists that ship with the programs: extention.txt (the handled extensions and their
# dialog filters) and reservedword.txt (the keyword list of each extension). A program reads
# both from its own folder, so each build puts them there once. A file already there is
# left alone: tessick edits reservedword.txt, and a rebuild must not take those edits back.
set(SHIPPED_DATA_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SHIPPED_DATA_FILES extention.txt reservedword.txt)

# After Target is built, copies each missing list into the folder of its program file.
function(ship_program_data target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SHIPPED_DATA_DIR} "-DFILES=${SHIPPED_DATA_FILES}"
            -DDEST_DIR=$<TARGET_FILE_DIR:${target}> -P ${SHIPPED_DATA_DIR}/CopyMissing.cmake
    COMMENT "Putting the shipped lists beside ${target}"
    VERBATIM)
endfunction()
