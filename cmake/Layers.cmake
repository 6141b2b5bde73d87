# One library per layer (gui/, titlebar/):
#
#   vostrel_layer(<target> <folder>)
#
# A layer's target sees its own headers and, through what it links, those of
# the layers below; nothing else. In the build tree the headers are reached
# through a tree of links per layer (build/layers/<target>; the source root is
# on no layer's include path), so including a header of a layer above fails
# to compile. Installed, every layer's headers sit under one directory,
# include/vostrel, at the same paths ("gui/form/form.h", "titlebar/...").
#
# A layer's internal/ folder holds the headers its own code, the program and
# the tests need but a host never does: linked into the build tree like the
# rest ("titlebar/internal/title_bar_frame.h"), never installed. A public
# header must not include one (the header_alone test compiles each installed
# header by itself against the install prefix).
include(GNUInstallDirs)
set(VOSTREL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vostrel)

function(vostrel_layer target folder)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE dir)
    string(REGEX REPLACE "/$" "" dir "${dir}")
    file(RELATIVE_PATH include_path ${PROJECT_SOURCE_DIR} ${dir})  # gui/core, titlebar
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${include_path})
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${include_path}/${name} SYMBOLIC)
    endforeach()
    file(GLOB internal_headers CONFIGURE_DEPENDS ${dir}/internal/*.h)
    if(internal_headers)
        file(MAKE_DIRECTORY ${root}/${include_path}/internal)
    endif()
    foreach(header IN LISTS internal_headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${include_path}/internal/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>
                                                $<INSTALL_INTERFACE:${VOSTREL_INSTALL_INCLUDEDIR}>)
    vostrel_warnings(${target})
    if(VOSTREL_INSTALL)
        install(FILES ${headers} DESTINATION ${VOSTREL_INSTALL_INCLUDEDIR}/${include_path} COMPONENT Development)
    endif()
endfunction()
