# Opponents cost, but do not ruin: on the scenario KARTE, an idle local player (his office and
# nothing else) plays twelve weeks alone and then beside three computer players, once per seed of
# SAATEN. Beside them he must lose at most 20,000 EUR more than alone (their offices may not draw him
# into conflicts whose surcharge eats his money), and no computer player may end deeper than
# 100,000 EUR in debt. Called by CTest with PROGRAMM, DATEN, KARTE, SAATEN (seeds separated by "|")
# and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
string(REPLACE "|" ";" SAATEN "${SAATEN}")

# Sets `geld` to the money in the player line of the closing part that matches MUSTER.
function(geld_von text muster)
  if(NOT text MATCHES "${muster}: Geld (-?[0-9]+) ")
    message(FATAL_ERROR "${KARTE}: no player line \"${muster}\":\n${text}")
  endif()
  set(geld ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

spiele_spiellaeufer("Ende: "
  --daten ${DATEN} --szenario %Szenarien%${KARTE}.dat --saat 1 --schritte 126000)
geld_von("${schluss}" "Platz 1 Mensch Spieler")
set(allein ${geld})
math(EXPR untergrenze "${allein} - 20000")
foreach(saat ${SAATEN})
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%${KARTE}.dat --computer 3 --saat ${saat} --schritte 126000)
  geld_von("${schluss}" "Platz 1 Mensch Spieler")
  if(geld LESS untergrenze)
    message(FATAL_ERROR "${KARTE}, seed ${saat}: the idle player ends at ${geld} EUR beside three computer players, "
                        "${allein} EUR alone:\n${schluss}")
  endif()
  set(zeile "${KARTE}, seed ${saat}: Spieler ${geld} (alone ${allein})")
  foreach(platz 2 3 4)
    geld_von("${schluss}" "Platz ${platz} Computer Computer")
    if(geld LESS -100000)
      message(FATAL_ERROR "${KARTE}, seed ${saat}: computer player ${platz} ends at ${geld} EUR:\n${schluss}")
    endif()
    string(APPEND zeile ", Computer ${geld}")
  endforeach()
  message(STATUS "${zeile}")
endforeach()
