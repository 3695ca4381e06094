# The runner's input files that are not files: a folder, an endless device and a pipe without a
# writer, given as save, scenario and command file. Each must end the runner at once with an error
# that names the input and a non-zero exit code: no hang, no crash, no growing without bound. An
# empty folder given as the data root is refused the same way, with exit code 2, before any game.
# Called by CTest with PROGRAMM, DATEN, ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER}/ordner)
execute_process(COMMAND mkfifo ${ORDNER}/rohr RESULT_VARIABLE rohr_angelegt)
if(NOT rohr_angelegt EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${rohr_angelegt}")
endif()
foreach(option --spielstand --szenario --befehle)
  foreach(eingabe ${ORDNER}/ordner /dev/zero ${ORDNER}/rohr)
    set(argumente ${option} ${eingabe})
    if(option STREQUAL "--befehle")
      list(APPEND argumente --szenario %Szenarien%freiesspiel_strand.dat)
    endif()
    execute_process(
      COMMAND ${PROGRAMM} --daten ${DATEN} ${argumente} --schritte 10 --invarianten
      OUTPUT_VARIABLE ausgabe
      ERROR_VARIABLE fehler
      RESULT_VARIABLE rueckgabe
      TIMEOUT 30)
    if(NOT rueckgabe MATCHES "^[0-9]+$" OR rueckgabe EQUAL 0)
      message(FATAL_ERROR "${option} ${eingabe}: the runner ended with \"${rueckgabe}\"; expected an error code\n${ausgabe}\n${fehler}")
    endif()
    get_filename_component(name ${eingabe} NAME)
    string(FIND "${fehler}" "${name}" stelle)
    if(stelle EQUAL -1)
      message(FATAL_ERROR "${option} ${eingabe}: the error does not name the input:\n${fehler}")
    endif()
  endforeach()
endforeach()

execute_process(
  COMMAND ${PROGRAMM} --daten ${ORDNER}/ordner --szenario %Szenarien%freiesspiel_strand.dat --schritte 10
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe
  TIMEOUT 30)
if(NOT rueckgabe EQUAL 2 OR NOT fehler MATCHES "ordner ist kein Datenverzeichnis")
  message(FATAL_ERROR "an empty folder as data root: the runner ended with \"${rueckgabe}\"; expected 2 and the reason\n${ausgabe}\n${fehler}")
endif()
