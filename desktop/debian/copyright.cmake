# Writes the package's machine-readable copyright file: the game's own
# paragraphs with the text of LICENSE, and the font's copyright and licence
# as the copyright file of the font package the build copied it from has them.
#   cmake -DIN=copyright.in -DLICENSE=LICENSE -DFONT=<font copyright> -DFONT_PATH=<installed font> -DOUT=copyright -P copyright.cmake
file(READ "${LICENSE}" licence)
string(FIND "${licence}" "Permission is hereby granted" start)
if(start LESS 0)
  message(FATAL_ERROR "${LICENSE} holds no MIT permission notice")
endif()
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
# Paragraph continuation lines start with a space; empty ones are " .".
string(REGEX REPLACE "\n\n" "\n.\n" EXPAT "${licence}")
string(REGEX REPLACE "\n" "\n " EXPAT " ${EXPAT}")

file(READ "${FONT}" font)
if(NOT font MATCHES "\nFiles: [^\n]*[*][.]ttf\n([^\n]+\n)+")
  message(FATAL_ERROR "${FONT} has no paragraph for the font files")
endif()
string(REGEX REPLACE "^\nFiles: [^\n]*\n" "Files: ${FONT_PATH}\n" FONT_FILES "${CMAKE_MATCH_0}")
string(STRIP "${FONT_FILES}" FONT_FILES)
if(NOT FONT_FILES MATCHES "\nLicense: ([A-Za-z0-9.-]+)")
  message(FATAL_ERROR "${FONT} names no licence for the font files")
endif()
set(name "${CMAKE_MATCH_1}")
string(REPLACE "." "[.]" pattern "${name}")
if(NOT font MATCHES "\nLicense: ${pattern}\n( [^\n]*\n)+")
  message(FATAL_ERROR "${FONT} has no text of the licence ${name}")
endif()
string(STRIP "${CMAKE_MATCH_0}" FONT_LICENSE)

configure_file("${IN}" "${OUT}" @ONLY)
