# The shipped network maps are what their recipe makes: tools/mehrspielerkarten.py, run with the
# runner PROGRAMM into ORDNER, writes the same bytes. Called by CTest with PYTHON, PROGRAMM, SKRIPT,
# QUELLE (the scenario folder of the data) and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
execute_process(COMMAND ${PYTHON} ${SKRIPT} ${PROGRAMM} ${ORDNER} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "mehrspielerkarten.py ended with ${ergebnis}")
endif()
foreach(welt strand safari tiefsee)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/multiplayer_${welt}.map
                          ${QUELLE}/multiplayer_${welt}.map RESULT_VARIABLE anders)
  if(NOT anders EQUAL 0)
    message(FATAL_ERROR "multiplayer_${welt}.map differs from what tools/mehrspielerkarten.py makes")
  endif()
endforeach()
