# A host's own resources (layouts, menus, pictures, themes) built into its
# program:
#
#   vostrel_add_resources(<target> [NAME <Symbol>] [BASE_DIR <dir>] FILES <file>...)
#
# Each file is found by its path below BASE_DIR (default: the calling
# folder), e.g. "themes/notes.style"; relative FILES are relative to the
# calling folder. The target gets a generated source defining
# `const vostrel::TResourceStore& <Symbol>()` (default: <target>Resources,
# with characters other than letters, digits and '_' made '_') and a header
# <Symbol>.h declaring it, on its include path:
#
#   #include "NotesResources.h"
#   app.SetResources(vostrel::NotesResources());
#
# The embedder is the target Vostrel::embed_resources: built with the
# libraries when they are part of the host's build (add_subdirectory,
# FetchContent), the installed bin/vostrel-embed-resources when they were
# found (find_package). Without CMake the same program is run by hand;
# vostrel.pc names it (pkg-config --variable=embed_resources vostrel).
function(vostrel_add_resources target)
    cmake_parse_arguments(VR "" "NAME;BASE_DIR" "FILES" ${ARGN})
    if(NOT TARGET ${target})
        message(FATAL_ERROR "vostrel_add_resources: ${target} is not a target")
    endif()
    if(VR_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "vostrel_add_resources: unexpected arguments: ${VR_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT VR_FILES)
        message(FATAL_ERROR "vostrel_add_resources: no FILES given for ${target}")
    endif()
    if(NOT VR_NAME)
        string(MAKE_C_IDENTIFIER "${target}Resources" VR_NAME)
    endif()
    if(NOT VR_BASE_DIR)
        set(VR_BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    cmake_path(ABSOLUTE_PATH VR_BASE_DIR BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    set(files)
    foreach(file IN LISTS VR_FILES)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        list(APPEND files ${file})
    endforeach()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/vostrel_resources/${target})
    file(MAKE_DIRECTORY ${dir})
    add_custom_command(
        OUTPUT ${dir}/${VR_NAME}.cpp ${dir}/${VR_NAME}.h
        COMMAND Vostrel::embed_resources --symbol ${VR_NAME} --base-dir ${VR_BASE_DIR}
                --output ${dir}/${VR_NAME}.cpp --header ${dir}/${VR_NAME}.h ${files}
        DEPENDS ${files} Vostrel::embed_resources
        COMMENT "Embedding ${VR_NAME} for ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${dir}/${VR_NAME}.cpp ${dir}/${VR_NAME}.h)
    target_include_directories(${target} PRIVATE ${dir})
endfunction()
