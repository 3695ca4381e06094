# Plays the large busy world on the beach network map for three weeks: the local player's commands
# build his resort (17 beach hotels and a luxury hotel, 740 beds), 150 guests land at the airport every
# day, and 2,000 more after three weeks. Two days later every building the commands ordered stands
# finished (no site left), more than 300 guests have a hotel at once (about 250 before the luxury
# hotel took the guests of comfort class 5), as the runner's per-player lines show them, and the
# local player's attractions have earned money, so his guests go out to them.
# Called by CTest with PROGRAMM, DATEN, BEFEHLE, ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
spiele_spiellaeufer("Ende: "
  --daten ${DATEN} --szenario %Szenarien%multiplayer_strand.dat --computer 3 --saat 5
  --startgeld 1000000 --bauarbeiter 6 --befehle ${BEFEHLE} --vorlauf 31500 --urlauber 2000
  --zustrom 150 --schritte 3000 --gebaeude --speichern ${ORDNER}/belebt.sav)
# Every order of the command file became a building: the local player's hotels, offices and
# attractions, counted by type from the building list.
file(STRINGS ${BEFEHLE} befehle REGEX "BautHaus")
list(LENGTH befehle bestellt)
string(REGEX MATCHALL "Gebaeude: [A-Za-z_]+ [^\n]*\\| Spieler \\|" eigene "${schluss}")
list(LENGTH eigene fertig)
math(EXPR erwartet "${bestellt} + 1") # and the office the map gives him
if(NOT fertig EQUAL erwartet OR schluss MATCHES "Gebaeude: baustelle[^\n]*\\| Spieler \\|")
  message(FATAL_ERROR "expected ${erwartet} finished buildings of the local player, found ${fertig}:\n${schluss}")
endif()
string(REGEX MATCHALL "Platz [0-9]+ [A-Za-z]+ [^\n]*" spieler "${schluss}")
set(inHotels 0)
foreach(zeile ${spieler})
  if(NOT zeile MATCHES "Urlauber in Hotels ([0-9]+) ")
    message(FATAL_ERROR "unreadable player line: ${zeile}")
  endif()
  math(EXPR inHotels "${inHotels} + ${CMAKE_MATCH_1}")
endforeach()
if(inHotels LESS_EQUAL 300)
  message(FATAL_ERROR "only ${inHotels} guests in hotels at the end:\n${schluss}")
endif()
pruefe_einnahmen("${schluss}" "large busy world")
