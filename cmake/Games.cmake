# One call per game: pelmora_game(<folder>) builds games/<folder> (whose CMakeLists.txt makes the
# library pelmora_<folder>, and whose game.h describes it in namespace <folder>), links it into the
# shell and lists it in the generated games list (pelmora_games_list, after the last call): the
# shell's table of screens and the menu's rows are made from that list, in the order of the calls,
# and the core-state check and the gcc sanitizer build take every game's library and tests from
# it. Its hint texts (hint.h) reach the catalogues through the pattern in po/POTFILES.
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

# Writes generated/games/list.h in the build tree: every game's game.h, and PELMORA_FOR_EACH_GAME(X)
# calling X(folder) for each game in the order of the pelmora_game() calls.
function(pelmora_games_list)
  get_property(folders GLOBAL PROPERTY PELMORA_GAME_FOLDERS)
  set(text "// Generated from the pelmora_game() lines of CMakeLists.txt: every game's description, in the menu's order.\n#pragma once\n\n")
  set(each "")
  foreach(folder ${folders})
    string(APPEND text "#include \"games/${folder}/game.h\"\n")
    string(APPEND each " X(${folder})")
  endforeach()
  string(APPEND text "\n#define PELMORA_FOR_EACH_GAME(X)${each}\n")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/games/list.h CONTENT "${text}")
  # The menu draws each game's icon (games/<folder>/icon.cpp).
  get_property(libraries GLOBAL PROPERTY PELMORA_GAME_LIBRARIES)
  target_link_libraries(pelmora_menu PUBLIC ${libraries})
endfunction()
