# The tree's own resource tables (the title bar's, the program's, the
# examples'): a C++ table of TStaticResource entries written at build time by
# the embedder (tools/embed_resources.cpp), so a program carries its
# layouts, pictures and themes inside and reads no file at start.
#   embed_resources(OUTPUT <file.cpp> SYMBOL <name> BASE_DIR <dir> FILES <files...>)
# A host uses vostrel_add_resources (VostrelResources.cmake) instead.
function(embed_resources)
    cmake_parse_arguments(ER "" "OUTPUT;SYMBOL;BASE_DIR" "FILES" ${ARGN})
    add_custom_command(
        OUTPUT "${ER_OUTPUT}"
        COMMAND Vostrel::embed_resources --symbol ${ER_SYMBOL} --base-dir ${ER_BASE_DIR} --output ${ER_OUTPUT}
                ${ER_FILES}
        DEPENDS ${ER_FILES} Vostrel::embed_resources
        COMMENT "Embedding ${ER_SYMBOL}"
        VERBATIM)
endfunction()
