# SPDX-License-Identifier: GPL-3.0-or-later

# The address, leak and undefined-behaviour sanitizers over the whole build, each
# fault fatal at once.
option(TALLYFRAME_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TALLYFRAME_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
