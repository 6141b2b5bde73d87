# Compiler warnings, given per target:
#
#   vostrel_warnings(<target>)
#
# -Wshadow and -Wconversion catch locals that hide members and silent
# narrowing (pixel float -> int, size_t -> int); a narrowing we mean is
# written as a static_cast. With VOSTREL_WERROR (the test build turns it on)
# any warning fails the build, but only when this is the top-level project:
# a host building the libraries as a subproject, with a compiler we never
# tried, must not fail on a warning of ours.
#
# A target added without the call would build with no warnings at all, so
# once the top-level directory is read, every library and executable is
# checked for it and configuring stops on one that lacks it.
option(VOSTREL_WERROR "Treat compiler warnings as errors" OFF)

function(vostrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion)
    if(VOSTREL_WERROR AND Vostrel_IS_TOP_LEVEL)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    set_property(TARGET ${target} PROPERTY VOSTREL_WARNINGS ON)
endfunction()

function(_vostrel_targets_without_warnings dir out)
    set(missing)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(done ${target} VOSTREL_WARNINGS)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT done)
            list(APPEND missing ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _vostrel_targets_without_warnings(${subdir} below)
        list(APPEND missing ${below})
    endforeach()
    set(${out} ${missing} PARENT_SCOPE)
endfunction()

function(_vostrel_check_warnings)
    _vostrel_targets_without_warnings(${PROJECT_SOURCE_DIR} missing)
    if(missing)
        message(FATAL_ERROR "vostrel_warnings() was not called on: ${missing}")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vostrel_check_warnings)
