# One call per game: pelmora_game(<folder>) builds games/<folder> (whose CMakeLists.txt makes the
# library pelmora_<folder>), links it into the shell, and names the folder to the shell, which
# checks at compile time that its table of screens has one screen of that name
# (pelmora_game_folders_definition); its hint texts (hint.h) reach the catalogues through the
# pattern in po/POTFILES.
function(pelmora_game folder)
  add_subdirectory(${PROJECT_SOURCE_DIR}/games/${folder} ${PROJECT_BINARY_DIR}/games/${folder})
  set_property(GLOBAL APPEND PROPERTY PELMORA_GAME_LIBRARIES pelmora_${folder})
  set_property(GLOBAL APPEND PROPERTY PELMORA_GAME_FOLDERS ${folder})
endfunction()

# Sets <variable> to the compile definition that names every game's folder to the shell:
# PELMORA_GAME_FOLDERS="block,snake,...".
function(pelmora_game_folders_definition variable)
  get_property(folders GLOBAL PROPERTY PELMORA_GAME_FOLDERS)
  list(JOIN folders "," joined)
  set(${variable} "PELMORA_GAME_FOLDERS=\"${joined}\"" PARENT_SCOPE)
endfunction()
