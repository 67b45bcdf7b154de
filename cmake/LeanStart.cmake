# SPDX-License-Identifier: GPL-3.0-or-later

# What an executable of the project costs the dynamic loader and memory at start.
# Its relative relocations go in a packed bitmap (DT_RELR, glibc 2.36 and later) in
# place of 24 bytes each, which the loader reads and the pages hold; every imported
# symbol is still bound at start, as -z now asks.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TALLYFRAME_PACK_RELATIVE_RELOCS)
if(TALLYFRAME_PACK_RELATIVE_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
endif()
# Optimised as Debian optimises its packages: -O3's further inlining and unrolling
# grows the code by a tenth, all of it paged in at start, for handlers that run once
# a key.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
