# The libraries as a package for other programs: the same target names
# (Vostrel::gui, Vostrel::titlebar, ...) whether a host adds this source tree
# with add_subdirectory / FetchContent or finds the installed package with
# find_package(Vostrel); and vostrel.pc for hosts that build with pkg-config.
# docs/using-the-library.md shows each way.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# pkg_check_modules(<prefix> ... IMPORTED_TARGET <modules>), remembered so
# that the installed package can make the same PkgConfig::<prefix> targets
# the libraries link, and vostrel.pc can require the same modules.
#   vostrel_pkg_modules(<prefix> [REQUIRED] <modules>...)
macro(vostrel_pkg_modules prefix)
    pkg_check_modules(${prefix} IMPORTED_TARGET ${ARGN})
    if(${prefix}_FOUND)
        set(_vostrel_modules ${ARGN})
        list(REMOVE_ITEM _vostrel_modules REQUIRED QUIET)
        string(JOIN " " _vostrel_modules ${_vostrel_modules})
        set_property(GLOBAL APPEND PROPERTY VOSTREL_PKG_MODULES "${prefix}=${_vostrel_modules}")
    endif()
endmacro()

# The installed libraries, each before the ones it needs: the order a
# static link line lists them in (vostrel.pc).
set(VOSTREL_PACKAGE_LIBRARIES
    vostrel_titlebar vostrel_loader vostrel_offscreen vostrel_sdl vostrel_atk vostrel_access
    vostrel_form vostrel_controls vostrel_styles vostrel_paint vostrel_platform vostrel_core)

# Called once every library target exists: names them Vostrel::<name>, and
# with VOSTREL_INSTALL installs them, their export set, the CMake package
# files and vostrel.pc.
function(vostrel_package)
    set(libraries)
    foreach(target IN LISTS VOSTREL_PACKAGE_LIBRARIES)
        if(TARGET ${target})
            list(APPEND libraries ${target})
        endif()
    endforeach()
    set(targets ${libraries} vostrel_gui)
    foreach(target IN LISTS targets)
        string(REGEX REPLACE "^vostrel_" "" name ${target})
        set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
        add_library(Vostrel::${name} ALIAS ${target})
    endforeach()
    # The headers are C++20; a host compiling them must be too.
    target_compile_features(vostrel_core PUBLIC cxx_std_20)
    # Built with the sanitizers, the libraries need their runtimes in the
    # program that links them: the targets say so, and so does vostrel.pc.
    set(sanitize_link)
    if(VOSTREL_SANITIZE AND Vostrel_IS_TOP_LEVEL)
        set(sanitize_link -fsanitize=address,undefined)
        target_link_options(vostrel_core INTERFACE ${sanitize_link})
    endif()
    if(NOT VOSTREL_INSTALL)
        return()
    endif()

    # Accessibility is a part of its own: its library, its export set
    # (find_package(Vostrel COMPONENTS atk)) and vostrel-atk.pc, so a host
    # that does not ask for it needs no ATK to build and links none.
    set(atk_libraries)
    if(TARGET vostrel_atk)
        set(atk_libraries vostrel_atk)
        list(REMOVE_ITEM libraries vostrel_atk)
        list(REMOVE_ITEM targets vostrel_atk)
    endif()
    _vostrel_package_requires("${libraries}" VOSTREL_CONFIG_DEPENDENCIES requires)
    _vostrel_package_requires("${atk_libraries}" VOSTREL_CONFIG_ATK_DEPENDENCIES atk_requires)
    list(REMOVE_ITEM atk_requires ${requires})

    set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vostrel)
    install(TARGETS ${targets} EXPORT VostrelTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
    install(EXPORT VostrelTargets NAMESPACE Vostrel:: DESTINATION ${config_dir} COMPONENT Development)
    if(atk_libraries)
        install(TARGETS ${atk_libraries} EXPORT VostrelAtkTargets
                ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
        install(EXPORT VostrelAtkTargets NAMESPACE Vostrel:: DESTINATION ${config_dir} COMPONENT Development)
    endif()
    # The themes the program ships, for hosts too (Vostrel_THEMES_DIR,
    # pkg-config --variable=themesdir vostrel); the dark one is also among
    # the title bar's own resources ("themes/dark.style").
    set(VOSTREL_THEMES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vostrel/themes)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/themes/ DESTINATION ${VOSTREL_THEMES_INSTALL_DIR}
            COMPONENT Development FILES_MATCHING PATTERN "*.style")
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VostrelConfig.cmake.in
                                  ${PROJECT_BINARY_DIR}/package/VostrelConfig.cmake
                                  INSTALL_DESTINATION ${config_dir}
                                  PATH_VARS VOSTREL_THEMES_INSTALL_DIR)
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/VostrelConfigVersion.cmake
                                     COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/package/VostrelConfig.cmake
                  ${PROJECT_BINARY_DIR}/package/VostrelConfigVersion.cmake
                  ${PROJECT_SOURCE_DIR}/cmake/VostrelResources.cmake
            DESTINATION ${config_dir} COMPONENT Development)

    # vostrel.pc: the libraries are static, so --libs names every one in link
    # order and what they need besides the required modules' own libraries.
    _vostrel_pc_libs("${libraries}" VOSTREL_PC_LIBS)
    string(APPEND VOSTREL_PC_LIBS " ${sanitize_link}")
    string(STRIP "${VOSTREL_PC_LIBS}" VOSTREL_PC_LIBS)
    string(JOIN " " VOSTREL_PC_REQUIRES ${requires})
    # Relative to the .pc file, so the tree may be installed anywhere
    # (cmake --install --prefix) and moved.
    file(RELATIVE_PATH VOSTREL_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
    string(REGEX REPLACE "/$" "" VOSTREL_PC_TO_PREFIX "${VOSTREL_PC_TO_PREFIX}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/vostrel.pc.in ${PROJECT_BINARY_DIR}/package/vostrel.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/package/vostrel.pc
            DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
    if(atk_libraries)
        _vostrel_pc_libs("${atk_libraries}" VOSTREL_PC_ATK_LIBS)
        string(JOIN " " VOSTREL_PC_ATK_REQUIRES vostrel ${atk_requires})
        configure_file(${PROJECT_SOURCE_DIR}/cmake/vostrel-atk.pc.in ${PROJECT_BINARY_DIR}/package/vostrel-atk.pc @ONLY)
        install(FILES ${PROJECT_BINARY_DIR}/package/vostrel-atk.pc
                DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
    endif()
endfunction()

# The pkg-config modules behind the PkgConfig:: targets the given libraries
# link: as calls that find them in VostrelConfig.cmake (config_out), and as
# the list vostrel.pc requires (requires_out).
function(_vostrel_package_requires libraries config_out requires_out)
    set(prefixes)
    foreach(target IN LISTS libraries)
        get_target_property(links ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        string(REGEX MATCHALL "PkgConfig::[A-Za-z0-9_]+" found "${links};${interface}")
        list(APPEND prefixes ${found})
    endforeach()
    list(TRANSFORM prefixes REPLACE "^PkgConfig::" "")
    list(REMOVE_DUPLICATES prefixes)
    get_property(recorded GLOBAL PROPERTY VOSTREL_PKG_MODULES)
    set(config "")
    set(requires)
    foreach(prefix IN LISTS prefixes)
        set(modules)
        foreach(entry IN LISTS recorded)
            if(entry MATCHES "^${prefix}=(.*)$")
                set(modules ${CMAKE_MATCH_1})
            endif()
        endforeach()
        if(NOT modules)
            message(FATAL_ERROR "PkgConfig::${prefix} is linked by a library but not made by vostrel_pkg_modules()")
        endif()
        string(APPEND config "_vostrel_find_modules(${prefix} ${modules})\n")
        separate_arguments(modules UNIX_COMMAND "${modules}")
        list(APPEND requires ${modules})
    endforeach()
    list(REMOVE_DUPLICATES requires)
    set(${config_out} "${config}" PARENT_SCOPE)
    set(${requires_out} "${requires}" PARENT_SCOPE)
endfunction()

# -l<library> for each, in order, and what they link besides the required
# modules (the dynamic loader's library).
function(_vostrel_pc_libs libraries out)
    list(TRANSFORM libraries PREPEND "-l" OUTPUT_VARIABLE pc_libs)
    foreach(target IN LISTS libraries)
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link STREQUAL CMAKE_DL_LIBS AND NOT "-l${link}" IN_LIST pc_libs)
                list(APPEND pc_libs -l${link})
            endif()
        endforeach()
    endforeach()
    string(JOIN " " pc_libs ${pc_libs})
    set(${out} "${pc_libs}" PARENT_SCOPE)
endfunction()
