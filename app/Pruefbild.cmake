# Runs the program once with --pruefbild on a fresh copy of the data root and checks that it wrote a
# PNG picture. Called by CTest with PROGRAMM, DATEN and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(COPY ${DATEN}/ DESTINATION ${ORDNER}/daten PATTERN benutzer EXCLUDE)
execute_process(COMMAND ${PROGRAMM} --daten ${ORDNER}/daten --pruefbild ${ORDNER}/pruefbild.png
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Feriant_d --pruefbild endete mit ${ergebnis}")
endif()
file(READ ${ORDNER}/pruefbild.png kopf LIMIT 8 HEX)
if(NOT kopf STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${ORDNER}/pruefbild.png ist kein PNG-Bild")
endif()
