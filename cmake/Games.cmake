# One call per game: pelmora_game(<folder>) builds games/<folder> (whose CMakeLists.txt makes the
# library pelmora_<folder>) and links it into the shell; its hint texts (hint.h) reach the
# catalogues through the pattern in po/POTFILES.
function(pelmora_game folder)
  add_subdirectory(${PROJECT_SOURCE_DIR}/games/${folder} ${PROJECT_BINARY_DIR}/games/${folder})
  set_property(GLOBAL APPEND PROPERTY PELMORA_GAME_LIBRARIES pelmora_${folder})
endfunction()
