# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortified string functions, stack protector, PIE, read-only
# relocations bound at start. Its -g and -O2 give way to the build type's own.
option(TALLYFRAME_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(TALLYFRAME_HARDENING)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "DEB_${kind}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(TALLYFRAME_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # Level 3 of fortification (GCC 12 and later) also checks the sizes known only at
    # run time, such as those of the containers' buffers, where level 2 checks none.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        list(TRANSFORM TALLYFRAME_CPPFLAGS REPLACE "^-D_FORTIFY_SOURCE=2$" "-D_FORTIFY_SOURCE=3")
    endif()
    # _FORTIFY_SOURCE works only on optimised code and warns (an error here) without.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${TALLYFRAME_CPPFLAGS}>" ${TALLYFRAME_CXXFLAGS})
    add_link_options(${TALLYFRAME_LDFLAGS})
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
