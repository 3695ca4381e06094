# Plays the shipped beach scenario with three computer opponents for twelve weeks: at the end each
# computer player must own a finished hotel and attraction that it built, and guests must have
# booked its hotels, as the runner's per-player lines show them. Called by CTest with PROGRAMM, DATEN, ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
spiele_spiellaeufer("Ende: Woche 13 "
  --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat --computer 3 --saat 11
  --schritte 126000 --speichern ${ORDNER}/computer.sav)
string(REGEX MATCHALL "Platz [0-9]+ Computer [^\n]*" computer "${schluss}")
list(LENGTH computer anzahl)
if(NOT anzahl EQUAL 3)
  message(FATAL_ERROR "expected three computer players at the end, found ${anzahl}:\n${schluss}")
endif()
foreach(zeile ${computer})
  if(NOT zeile MATCHES "Buchungen bisher ([0-9]+)\\) \\| Gebaeude [0-9]+ \\(Hotels ([0-9]+), Attraktionen ([0-9]+)\\)")
    message(FATAL_ERROR "unreadable player line: ${zeile}")
  endif()
  if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0 OR CMAKE_MATCH_3 EQUAL 0)
    message(FATAL_ERROR "a computer player without guests, hotel or attraction after twelve weeks:\n${schluss}")
  endif()
endforeach()
