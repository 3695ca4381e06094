# A constants file whose needs fall a negative number of times a day: the guests' needs rise past 100
# as the game goes on. The runner plays such a game with opponents and guests, saves it and reads the
# save back into the running game: the same text, no refusal, exit code 0. (A save the game wrote must
# read back; a refused read-back would leave the game half read, its guests naming freed buildings.)
# Called by CTest with PROGRAMM, DATEN, ORDNER.
include(${CMAKE_CURRENT_LIST_DIR}/datenwurzel_verlinken.cmake)
set(wurzel ${ORDNER}/daten)
file(REMOVE_RECURSE ${ORDNER})
verlinke_datenwurzel(${DATEN} ${wurzel})
set(konstanten ${wurzel}/global/data/config/konstanten.cfg)
file(READ ${DATEN}/global/data/config/konstanten.cfg text)
string(REGEX REPLACE "UrlauberBeduerfnisWertAbsenkungWieOftAmTag = [0-9.]+" "UrlauberBeduerfnisWertAbsenkungWieOftAmTag = -3"
       geaendert "${text}")
if(geaendert STREQUAL text)
  message(FATAL_ERROR "the constants file holds no UrlauberBeduerfnisWertAbsenkungWieOftAmTag")
endif()
file(REMOVE ${konstanten})
file(WRITE ${konstanten} "${geaendert}")
foreach(welt strand tiefsee)
  execute_process(
    COMMAND ${PROGRAMM} --daten ${wurzel} --szenario %Szenarien%freiesspiel_${welt}.dat --saat 3 --schritte 30000
            --computer 2 --urlauber 200 --speichern ${ORDNER}/${welt}.sav --pruefe-laden
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe
    TIMEOUT 900)
  if(NOT rueckgabe EQUAL 0 OR NOT ausgabe MATCHES "Spielstand geladen: gleicher Text" OR "${ausgabe}${fehler}" MATCHES "\\[Fehler\\]")
    message(FATAL_ERROR "${welt}: exit code ${rueckgabe}\n${ausgabe}\n${fehler}")
  endif()
endforeach()
file(REMOVE_RECURSE ${wurzel})
