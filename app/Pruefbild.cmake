# Runs the program twice with --pruefbild on a fresh copy of the data root and checks that it wrote a
# PNG picture where it was told, and a log whose first line names the log file, with the run before
# kept beside it. The data root is a folder named "data" and the second picture goes into it by an
# absolute path: paths given on the command line are taken as they are, never redirected like the
# game's own names below a media folder.
# Called by CTest with PROGRAMM, DATEN and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
set(heim ${ORDNER}/home/anna)
file(COPY ${DATEN}/ DESTINATION ${heim}/data PATTERN benutzer EXCLUDE)
foreach(lauf "data;pruefbild.png" "${heim}/data;${heim}/data/pruefbild.png")
  list(GET lauf 0 wurzel)
  list(GET lauf 1 bild)
  execute_process(COMMAND ${PROGRAMM} --daten ${wurzel} --pruefbild ${bild} WORKING_DIRECTORY ${heim}
                  RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "Feriant_d --daten ${wurzel} --pruefbild ${bild} endete mit ${ergebnis}")
  endif()
endforeach()
foreach(bild ${heim}/pruefbild.png ${heim}/data/pruefbild.png)
  if(NOT EXISTS ${bild})
    message(FATAL_ERROR "${bild} wurde nicht geschrieben")
  endif()
  file(READ ${bild} kopf LIMIT 8 HEX)
  if(NOT kopf STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${bild} ist kein PNG-Bild")
  endif()
endforeach()
set(protokoll ${heim}/data/benutzer/config/feriant.log)
file(STRINGS ${protokoll} zeilen)
list(GET zeilen 0 erste)
if(NOT erste MATCHES "Protokoll in .*benutzer/config/feriant.log")
  message(FATAL_ERROR "Die erste Zeile von ${protokoll} nennt die Datei nicht: ${erste}")
endif()
if(NOT EXISTS ${heim}/data/benutzer/config/feriant.1.log)
  message(FATAL_ERROR "Das Protokoll des Laufs davor fehlt")
endif()
