# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DINPUT=tallyframe.1.in -DOUTPUT=tallyframe.1 -DTALLYFRAME_RELEASE_DATE=...
#   -DPROJECT_VERSION=... -DTALLYFRAME_MAINTAINER=... -P page.cmake
# Fills in a translated manual page as the build fills in the English one.
configure_file(${INPUT} ${OUTPUT} @ONLY)
