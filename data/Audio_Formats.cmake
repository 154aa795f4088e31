# SPDX-License-Identifier: GPL-3.0-or-later
# Reads data/audio-formats.txt, the one list of the formats Tarnvale opens, and gives
#   TARNVALE_AUDIO_FORMATS_LIST   the list's path
#   TARNVALE_MIME_TYPES           its MIME types in order, as the desktop entry's MimeType value
#   TARNVALE_METAINFO_MEDIATYPES  the same as AppStream <mediatype> elements
#   TARNVALE_GENERATED_DIR        a folder holding Audio_Formats.inc, the rows for the open panel
set(TARNVALE_AUDIO_FORMATS_LIST ${CMAKE_CURRENT_LIST_DIR}/audio-formats.txt)
set(TARNVALE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARNVALE_AUDIO_FORMATS_LIST})

file(STRINGS ${TARNVALE_AUDIO_FORMATS_LIST} format_lines ENCODING UTF-8)
set(TARNVALE_MIME_TYPES "")
set(TARNVALE_METAINFO_MEDIATYPES "")
set(rows "// Made from data/audio-formats.txt when the build is configured: name, extensions.\n")
foreach(line IN LISTS format_lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([^|]+)\\|([^|]+)\\|([^|]*)$")
    message(FATAL_ERROR "audio-formats.txt: \"${line}\" is not \"name | extensions | MIME types\".")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" name)
  string(STRIP "${CMAKE_MATCH_2}" extensions)
  string(STRIP "${CMAKE_MATCH_3}" types)
  # The name becomes a C++ string and the extensions file name patterns: nothing to escape in either.
  if(NOT name MATCHES "^[A-Za-z0-9 -]+$" OR NOT extensions MATCHES "^[a-z0-9]+( [a-z0-9]+)*$")
    message(FATAL_ERROR "audio-formats.txt: \"${line}\" needs a plain name and lower-case extensions.")
  endif()
  string(APPEND rows "{QT_TRANSLATE_NOOP(\"Audio_Formats\", \"${name}\"), \"${extensions}\"},\n")
  if(types STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" types "${types}")
  foreach(type IN LISTS types)
    if(NOT type MATCHES "^[a-z]+/[A-Za-z0-9.+-]+$")
      message(FATAL_ERROR "audio-formats.txt: \"${type}\" is not a MIME type.")
    endif()
    string(APPEND TARNVALE_MIME_TYPES "${type};")
    string(APPEND TARNVALE_METAINFO_MEDIATYPES "    <mediatype>${type}</mediatype>\n")
  endforeach()
endforeach()
string(STRIP "${TARNVALE_METAINFO_MEDIATYPES}" TARNVALE_METAINFO_MEDIATYPES)
file(CONFIGURE OUTPUT ${TARNVALE_GENERATED_DIR}/Audio_Formats.inc CONTENT "${rows}" @ONLY)
