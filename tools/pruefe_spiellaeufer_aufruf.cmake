# The runner's one usage text: --hilfe prints it (exit code 0), and each wrong call prints the same
# text to the error output (exit code 2). Every option its command line reader knows stands in it, so
# that the text cannot fall behind the reader again. Called by CTest with PROGRAMM and QUELLE (the
# reader's source file).
execute_process(COMMAND ${PROGRAMM} --hilfe OUTPUT_VARIABLE hilfe ERROR_VARIABLE fehler RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0 OR NOT hilfe MATCHES "^Aufruf: spiellaeufer ")
  message(FATAL_ERROR "--hilfe ended with ${rueckgabe}:\n${hilfe}\n${fehler}")
endif()
# An unknown option, an option without its value, a value out of range, options that exclude each other.
foreach(falsch "--gibt-es-nicht" "--schritte" "--sitz|5" "--bis|Bus,Zug" "--szenario|a|--spielstand|b" "--computer|3|--sitz|2"
        "--neuling-fehler|ecke" "--neuling|1|--neuling-fehler|quer" "--neuling|1|--zufallsort|1")
  string(REPLACE "|" ";" argumente "${falsch}")
  execute_process(COMMAND ${PROGRAMM} ${argumente} OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler
                  RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 2 OR NOT fehler STREQUAL hilfe OR NOT ausgabe STREQUAL "")
    message(FATAL_ERROR "\"${falsch}\" ended with ${rueckgabe}, printing\n${ausgabe}\nand\n${fehler}\n"
                        "instead of the usage text of --hilfe:\n${hilfe}")
  endif()
endforeach()
file(READ ${QUELLE} quelle)
string(REGEX MATCHALL "name == \"--[a-z-]+\"" optionen "${quelle}")
list(LENGTH optionen anzahl)
if(anzahl LESS 20)
  message(FATAL_ERROR "only ${anzahl} options found in ${QUELLE}")
endif()
foreach(option ${optionen})
  string(REGEX REPLACE "name == \"(--[a-z-]+)\"" "\\1" option "${option}")
  string(FIND "${hilfe}" "[${option}" stelle)
  string(FIND "${hilfe}" " ${option} " stelle2)
  if(stelle EQUAL -1 AND stelle2 EQUAL -1)
    message(FATAL_ERROR "the usage text does not name ${option}:\n${hilfe}")
  endif()
endforeach()
