# The five savanna attractions that stand only in a national park, built as a player builds them on
# the shipped savanna maps: each in the park beside a footpath that leads to the builder's office,
# one game a building. Afterwards it stands finished, no guest is kept from it, and it earned money:
# it is the player's only attraction, so the attractions' income is its own.
# - The free game (also the map of the two savanna campaign chapters): the player at (30,10) lays a
#   path to the edge of the park north of his office and builds the attraction beside its end
#   (BEFEHLE, daten/spiellaeufer/nationalpark_savanne.txt).
# - The network map, all four seats human: each builds a safari lodge and the attraction beside its
#   office's own footpath, in the park that the path passes on its way to the airport; seat 1's
#   places, turned with the offices for the others (spiellaeufer_sitz_ferienort.cmake).
# Called by CTest with PROGRAMM, DATEN, BEFEHLE and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_sitz_ferienort.cmake)

# type | size | seed
set(faelle "Aussichtsplattform|2|1" "Wasserloch|2|2" "Jeepsafari|3|3" "Ballonstation|3|4" "Reitstall|3|5")
# size -> anchor in the free game's park and in seat 1's park of the network map
set(frei_2 22 8)
set(frei_3 21 7)
set(netz_2 42 22)
set(netz_3 40 22)
set(bau "CSimulationsBefehlBauarbeiterBautHaus ().serialisiereVon(istrstream(\" \"")

# Fails unless the closing part shows ANZAHL finished buildings of TYP, no site, nothing that keeps
# guests from a building, and every player's attractions with income.
function(pruefe_park schluss typ anzahl wo)
  string(REGEX MATCHALL "\nGebaeude: ${typ} \\|" stehen "${schluss}")
  list(LENGTH stehen n)
  if(NOT n EQUAL anzahl OR schluss MATCHES "\nGebaeude: baustelle")
    message(FATAL_ERROR "${wo}: ${n} finished ${typ} of ${anzahl}, or a site is left:\n${schluss}")
  endif()
  if(schluss MATCHES "\n(Ziel unerreichbar|Hotel unerreichbar|Ohne Gaeste): [^\n]*")
    message(FATAL_ERROR "${wo}: ${CMAKE_MATCH_0}\n${schluss}")
  endif()
  string(REGEX MATCHALL "\nEinnahmen [^\n]*" zeilen "${schluss}")
  list(LENGTH zeilen n)
  if(NOT n EQUAL anzahl)
    message(FATAL_ERROR "${wo}: ${n} income lines for ${anzahl} players:\n${schluss}")
  endif()
  foreach(zeile ${zeilen})
    if(NOT zeile MATCHES "Hotels [1-9][0-9]* \\| Attraktionen [1-9][0-9]*$")
      message(FATAL_ERROR "${wo}: a player's hotel or ${typ} earned nothing (${zeile}):\n${schluss}")
    endif()
  endforeach()
endfunction()

foreach(fall ${faelle})
  string(REPLACE "|" ";" fall "${fall}")
  list(GET fall 0 typ)
  list(GET fall 1 w)
  list(GET fall 2 saat)

  file(READ ${BEFEHLE} befehle)
  list(GET frei_${w} 0 x)
  list(GET frei_${w} 1 y)
  set(datei ${ORDNER}/frei_${typ}.txt)
  file(WRITE ${datei} "${befehle}1500 ${bau}${typ}\" #1 (${x},${y}) \"))\n")
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%freiesspiel_safari.dat --saat ${saat} --startgeld 100000
    --bauarbeiter 2 --befehle ${datei} --schritte 31500 --gebaeude)
  pruefe_park("${schluss}" ${typ} 1 "free game, ${typ}")
  if(NOT schluss MATCHES "\nGebaeude: ${typ} \\| Spieler \\| ${x},${y}\n")
    message(FATAL_ERROR "free game: the ${typ} does not stand at ${x},${y}:\n${schluss}")
  endif()

  set(hotels "")
  set(parks "")
  foreach(sitz 1 2 3 4)
    set(praefix "")
    if(sitz GREATER 1)
      set(praefix "@${sitz} ")
    endif()
    math(EXPR q "${sitz} - 1")
    drehe(50 20 3 ${q})
    string(APPEND hotels "10 ${praefix}${bau}Safarilodge\" #${sitz} ${feld} \"))\n")
    list(GET netz_${w} 0 x)
    list(GET netz_${w} 1 y)
    drehe(${x} ${y} ${w} ${q})
    string(APPEND parks "1500 ${praefix}${bau}${typ}\" #${sitz} ${feld} \"))\n")
  endforeach()
  set(datei ${ORDNER}/netz_${typ}.txt)
  file(WRITE ${datei} "${hotels}${parks}")
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%multiplayer_safari.dat --sitz 1 --spieler 4 --saat ${saat}
    --startgeld 100000 --bauarbeiter 1 --fremde-bauarbeiter 1 --befehle ${datei} --schritte 31500 --gebaeude)
  pruefe_park("${schluss}" ${typ} 4 "network map, ${typ}")
  message(STATUS "${typ}: built in the park of both maps, and earned")
endforeach()
