# Runs the table generator into a fresh folder and fails when its output differs from the committed tables.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pelmora-make-tables failed (${status})")
endif()
foreach(table font_tables.cpp ellipse_tables.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${table} ${COMMITTED}/${table} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "render/${table} differs from what pelmora-make-tables writes now (${OUTPUT}/${table}); "
                        "run `cmake --build build --target render-tables` and commit the result")
  endif()
endforeach()
