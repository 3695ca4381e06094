# Runs the program from a folder that is no data root, and with -h and an unknown word, checking
# exit codes and what it says. Called by CTest with PROGRAMM and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})

function(starte erwartet muster)
  execute_process(COMMAND ${PROGRAMM} ${ARGN} WORKING_DIRECTORY ${ORDNER}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
  if(NOT ergebnis STREQUAL "${erwartet}")
    message(FATAL_ERROR "Feriant_d ${ARGN}: Ende ${ergebnis} statt ${erwartet}\n${ausgabe}${fehler}")
  endif()
  if(NOT "${ausgabe}${fehler}" MATCHES "${muster}")
    message(FATAL_ERROR "Feriant_d ${ARGN}: \"${muster}\" fehlt in\n${ausgabe}${fehler}")
  endif()
endfunction()

starte(1 "ist kein Datenverzeichnis.*--daten")
starte(1 "ist kein Datenverzeichnis" --daten ${ORDNER})
starte(0 "--pruefbild DATEI +zeichnet" -h)
starte(2 "unbekannte Option \"--gibtsnicht\".*Aufruf:" --gibtsnicht)
if(EXISTS ${ORDNER}/benutzer)
  message(FATAL_ERROR "Feriant_d hat ausserhalb eines Datenverzeichnisses geschrieben")
endif()
