# One call per game: pelmora_game(<folder>) builds games/<folder> (whose CMakeLists.txt makes the
# library pelmora_<folder>), links it into the shell, and gives its hint texts (hint.h) to the
# catalogue extraction.
function(pelmora_game folder)
  add_subdirectory(${PROJECT_SOURCE_DIR}/games/${folder} ${PROJECT_BINARY_DIR}/games/${folder})
  set_property(GLOBAL APPEND PROPERTY PELMORA_GAME_LIBRARIES pelmora_${folder})
  if(EXISTS ${PROJECT_SOURCE_DIR}/games/${folder}/hint.h)
    set_property(GLOBAL APPEND PROPERTY PELMORA_TRANSLATED_SOURCES games/${folder}/hint.h)
  endif()
endfunction()
