# Turns files into a C++ table of TStaticResource entries, so the program
# carries its layouts, pictures and themes inside and reads no file at start.
#   embed_resources(OUTPUT <file.cpp> SYMBOL <name> BASE_DIR <dir> FILES <files...>)
function(embed_resources)
    cmake_parse_arguments(ER "" "OUTPUT;SYMBOL;BASE_DIR" "FILES" ${ARGN})
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_one_table.cmake")
    add_custom_command(
        OUTPUT "${ER_OUTPUT}"
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ER_OUTPUT} -DSYMBOL=${ER_SYMBOL} -DBASE_DIR=${ER_BASE_DIR}
                "-DFILES=${ER_FILES}" -P "${script}"
        DEPENDS ${ER_FILES} "${script}"
        COMMENT "Embedding ${ER_SYMBOL}"
        VERBATIM)
endfunction()
