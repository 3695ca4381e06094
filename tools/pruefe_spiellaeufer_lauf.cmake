# Plays one game with the runner and checks what it reports. Called by CTest with PROGRAMM, DATEN,
# ORDNER, ARGUMENTE (the runner's arguments after --daten, separated by "|"), RUECKGABE (the exit code
# expected), ERWARTUNGEN (texts the output must hold, separated by "|") and optionally MUSTER (regular
# expressions the output must match, separated by "|") and NICHT (texts it must not hold, separated by
# "|"); the save goes to ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
string(REPLACE "|" ";" argumente "${ARGUMENTE}")
string(REPLACE "|" ";" erwartungen "${ERWARTUNGEN}")
execute_process(
  COMMAND ${PROGRAMM} --daten ${DATEN} ${argumente} --invarianten --speichern ${ORDNER}/spiel.sav
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL RUECKGABE)
  message(FATAL_ERROR "spiellaeufer ended with ${rueckgabe}, expected ${RUECKGABE}:\n${ausgabe}\n${fehler}")
endif()
foreach(erwartet ${erwartungen})
  string(FIND "${ausgabe}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "missing \"${erwartet}\" in:\n${ausgabe}\n${fehler}")
  endif()
endforeach()
string(REPLACE "|" ";" muster "${MUSTER}")
foreach(ausdruck ${muster})
  if(NOT ausgabe MATCHES "${ausdruck}")
    message(FATAL_ERROR "nothing matches \"${ausdruck}\" in:\n${ausgabe}")
  endif()
endforeach()
string(REPLACE "|" ";" nicht "${NICHT}")
foreach(verboten ${nicht})
  string(FIND "${ausgabe}" "${verboten}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "\"${verboten}\" should not be in:\n${ausgabe}")
  endif()
endforeach()
if(NOT EXISTS ${ORDNER}/spiel.sav)
  message(FATAL_ERROR "no save written:\n${ausgabe}\n${fehler}")
endif()
