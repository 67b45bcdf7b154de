# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DINPUT=tallyframe.1.in -DOUTPUT=tallyframe.1 -DTALLYFRAME_RELEASE_DATE=...
#   -DPROJECT_VERSION=... -DTALLYFRAME_MAINTAINER=... -P page.cmake
# Fills in a translated manual page as the build fills in the English one.
configure_file(${INPUT} ${OUTPUT} @ONLY)
# A language written without spaces between its words (Japanese) marks where its lines
# may break with \: in the translation. groff cannot stretch a line with no spaces to
# the right margin, so such a page is set ragged right: .ad for groff before 1.23, whose
# paragraphs keep it, and the string AD, which later ones reset every paragraph to.
file(READ ${OUTPUT} page)
string(FIND "${page}" "\\:" marked)
if(NOT marked EQUAL -1)
    string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.ad l\n.ds AD l\n" page "${page}")
    file(WRITE ${OUTPUT} "${page}")
endif()
