# Runs the table generator into a fresh folder and fails when its output differs from the committed tables.
# The tables were made with Debian 12's Qt 6.4; Qt 6.8 (Debian 13) gives the same glyphs with a line
# one pixel lower, so there the line's height alone may differ (the frames keep the committed one).
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pelmora-make-tables failed (${status})")
endif()
foreach(table font_tables.cpp ellipse_tables.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${table} ${COMMITTED}/${table} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    file(READ ${OUTPUT}/${table} made)
    file(READ ${COMMITTED}/${table} committed)
    string(REGEX REPLACE "constexpr FontTables TABLES{[0-9]+" "constexpr FontTables TABLES{LINE" made_apart "${made}")
    string(REGEX REPLACE "constexpr FontTables TABLES{[0-9]+" "constexpr FontTables TABLES{LINE" committed_apart "${committed}")
    if(made_apart STREQUAL committed_apart)
      message(STATUS "render/${table}: the same but for the line's height, which this Qt lays out otherwise than Qt 6.4")
    else()
      message(FATAL_ERROR "render/${table} differs from what pelmora-make-tables writes now (${OUTPUT}/${table}); "
                          "run `cmake --build build --target render-tables` and commit the result")
    endif()
  endif()
endforeach()
