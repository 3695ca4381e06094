# Plays the resort of the tutorial chapter "Die ersten Gaeste" with the headless runner until it holds
# a bus with its passengers on the road, a building site and a demolition site at once, saves it, and
# hands the save to the test that bends each identity reference of it
# (SpielstandVerweiseTest.JedeArtVonVerweisImGespieltenFerienort).
file(REMOVE_RECURSE "${ORDNER}")
file(MAKE_DIRECTORY "${ORDNER}")
set(spielstand "${ORDNER}/gespielt.sav")
# --schritte bounds the run; --bis ends it at the first step that holds all three.
execute_process(COMMAND "${PROGRAMM}" --daten "${DATEN}" --szenario %Szenarien%tutorial_02.dat --bauarbeiter 2
                        --befehle "${BEFEHLE}" --zustrom 3 --schritte 21000 --bis Bus,Baustelle,Abrissstelle
                        --speichern "${spielstand}"
                RESULT_VARIABLE rueckgabe OUTPUT_VARIABLE bericht ERROR_VARIABLE fehler)
if(NOT rueckgabe EQUAL 0 OR NOT EXISTS "${spielstand}")
  string(REGEX MATCH "Bis nicht erreicht[^\n]*" fehlt "${bericht}")
  message(FATAL_ERROR "the runner made no save with all it should hold (exit ${rueckgabe}) ${fehlt}:\n${bericht}\n${fehler}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "FERIANT_GESPIELTER_SPIELSTAND=${spielstand}" "${TESTS}"
                        --gtest_filter=SpielstandVerweiseTest.JedeArtVonVerweisImGespieltenFerienort
                RESULT_VARIABLE rueckgabe OUTPUT_VARIABLE bericht ERROR_VARIABLE fehler)
if(NOT rueckgabe EQUAL 0 OR NOT bericht MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "the played resort's references (exit ${rueckgabe}):\n${bericht}")
endif()
