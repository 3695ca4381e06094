# Plays drags drawn beside the guests' network (the runner's --anschlussprobe) on one shipped map, one
# game per seed: footpaths that meet the network only at a corner, only at a car road, that stop a field
# short, and that join it, each with a hotel beside its far end and nowhere else near the network, then
# two game weeks with guests landing every day. What the game view said must be what the guests did:
# a place called reachable got guests, a place called cut off got none and was reported so right after
# its order; the path's word is the place's (in the deep sea a joined tube may still be flooded, so
# there a joined path may lead to a cut-off place, never the other way round). Called by CTest with
# PROGRAMM, DATEN, ORDNER, KARTE (the scenario's name), SAATEN (seeds separated by "|"), ANZAHL (drags
# a game), SCHRITTE and ARTEN (the kinds, separated by "|", each of which must be drawn at least once
# over the seeds, so that the drawer cannot quietly stop drawing one).
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
string(REPLACE "|" ";" saaten "${SAATEN}")
set(gezaehlt 0)
set(arten "")
foreach(saat ${saaten})
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --szenario %Szenarien%${KARTE}.dat --startgeld 1000000 --saat ${saat}
            --bauarbeiter ${ANZAHL} --anschlussprobe ${ANZAHL} --zustrom 60 --schritte ${SCHRITTE} --invarianten
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "${KARTE}, seed ${saat}: spiellaeufer ended with ${rueckgabe}:\n${ausgabe}\n${fehler}")
  endif()
  string(REGEX MATCHALL "Anschlussprobe: [^\n]*" zeilen "${ausgabe}")
  foreach(zeile ${zeilen})
    if(zeile STREQUAL "Anschlussprobe: keine")
      continue()
    endif()
    if(NOT zeile MATCHES "^Anschlussprobe: ([A-Za-z]+) [^ ]+ Weg (ja|nein) Bauplatz (ja|nein) gemeldet (ja|nein) Gaeste ([0-9]+)$")
      message(FATAL_ERROR "${KARTE}, seed ${saat}: unreadable line \"${zeile}\"")
    endif()
    set(art ${CMAKE_MATCH_1})
    set(weg ${CMAKE_MATCH_2})
    set(platz ${CMAKE_MATCH_3})
    set(gemeldet ${CMAKE_MATCH_4})
    set(gaeste ${CMAKE_MATCH_5})
    math(EXPR gezaehlt "${gezaehlt} + 1")
    list(APPEND arten ${art})
    if(platz STREQUAL "ja" AND gaeste EQUAL 0)
      message(FATAL_ERROR "${KARTE}, seed ${saat}: the place was called reachable, but no guest came: ${zeile}\n${ausgabe}")
    endif()
    if(platz STREQUAL "nein" AND gaeste GREATER 0)
      message(FATAL_ERROR "${KARTE}, seed ${saat}: the place was called cut off, but guests came: ${zeile}")
    endif()
    if(platz STREQUAL "nein" AND NOT gemeldet STREQUAL "ja")
      message(FATAL_ERROR "${KARTE}, seed ${saat}: cut off but not reported at the order: ${zeile}")
    endif()
    if(platz STREQUAL "ja" AND gemeldet STREQUAL "ja")
      message(FATAL_ERROR "${KARTE}, seed ${saat}: reachable but reported cut off: ${zeile}")
    endif()
    if(NOT weg STREQUAL platz AND NOT (KARTE MATCHES "tiefsee" AND weg STREQUAL "ja"))
      message(FATAL_ERROR "${KARTE}, seed ${saat}: the path's word is not the place's: ${zeile}")
    endif()
  endforeach()
endforeach()
if(gezaehlt EQUAL 0)
  message(FATAL_ERROR "${KARTE}: no drag could be drawn")
endif()
list(REMOVE_DUPLICATES arten)
string(REPLACE "|" ";" verlangt "${ARTEN}")
foreach(art ${verlangt})
  list(FIND arten ${art} stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${KARTE}: no drag of the kind ${art} was drawn over the seeds ${SAATEN} (drawn: ${arten})")
  endif()
endforeach()
message(STATUS "${KARTE}: ${gezaehlt} drags checked, kinds: ${arten}")
