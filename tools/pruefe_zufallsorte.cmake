# Plays resorts drawn by the runner (--zufallsort) on one free-game map, one game per seed, each with
# the invariant check: no game may end with a breach or a refused command, and in every game whose
# hotel and an attraction stand on one footpath network with the hotel's office, the hotel and the
# attractions must have earned money and the hotel taken more bookings than it has beds (guests came
# and went), and no hotel of it may be called one that no guest can reach. At least one game of the
# entry must be such a joined resort, or the entry checks the invariants alone: it fails without
# one, and it names every joined resort at its end. Called by
# CTest with PROGRAMM, DATEN, ORDNER, KARTE (the scenario's name), SAATEN (seeds separated by "|")
# and SCHRITTE.
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
string(REPLACE "|" ";" saaten "${SAATEN}")
set(verbunden 0)
set(verbundeneOrte "")
foreach(saat ${saaten})
  message(STATUS "${KARTE}, seed ${saat}")
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%${KARTE}.dat --startgeld 100000 --saat ${saat}
    --zufallsort ${saat} --schritte ${SCHRITTE} --speichern ${ORDNER}/zufallsort_${saat}.sav)
  if(NOT ausgabe MATCHES "\nZufallsort: [^\n]* verbunden (ja|nein)")
    message(FATAL_ERROR "${KARTE}, seed ${saat}: no resort line:\n${ausgabe}")
  endif()
  string(REGEX MATCH "\nZufallsort: [^\n]*" ort "${ausgabe}")
  string(STRIP "${ort}" ort)
  if(NOT ausgabe MATCHES "Einnahmen Spieler: Hotels ([0-9]+) \\| Attraktionen ([0-9]+)")
    message(FATAL_ERROR "${KARTE}, seed ${saat}: no income line:\n${ausgabe}")
  endif()
  set(hotels ${CMAKE_MATCH_1})
  set(attraktionen ${CMAKE_MATCH_2})
  string(REGEX MATCH "Ende: [^\n]*\n  Platz 1 Mensch [^\n]*Buchungen bisher ([0-9]+)" ende "${ausgabe}")
  set(buchungen ${CMAKE_MATCH_1})
  message(STATUS "${KARTE}, seed ${saat}: ${ort}; Einnahmen Hotels ${hotels}, Attraktionen ${attraktionen}, "
                 "Buchungen ${buchungen}")
  if(ort MATCHES "Betten ([0-9]+) \\| verbunden ja")
    set(betten ${CMAKE_MATCH_1})
    math(EXPR verbunden "${verbunden} + 1")
    string(APPEND verbundeneOrte "\n  seed ${saat}: ${ort}; Einnahmen Hotels ${hotels}, Attraktionen ${attraktionen}, "
                                 "Buchungen ${buchungen}")
    # The game view would tell the player that guests cannot reach his hotel: false beside guests
    # who walk there from the office.
    if(ausgabe MATCHES "\nHotel unerreichbar: [^\n]*")
      message(FATAL_ERROR "${KARTE}, seed ${saat}: a connected resort's hotel called unreachable "
                          "(${CMAKE_MATCH_0}):\n${ausgabe}")
    endif()
    if(hotels EQUAL 0 OR attraktionen EQUAL 0 OR buchungen LESS_EQUAL betten)
      message(FATAL_ERROR "${KARTE}, seed ${saat}: a connected resort whose hotel earned ${hotels} with "
                          "${buchungen} bookings for ${betten} beds, its attractions ${attraktionen}:\n${ausgabe}")
    endif()
  endif()
endforeach()
list(LENGTH saaten spiele)
if(verbunden EQUAL 0)
  message(FATAL_ERROR "${KARTE}: none of the ${spiele} games (seeds ${SAATEN}) joined its hotel and an attraction "
                      "to the office: nothing checked that a resort earns")
endif()
message(STATUS "${KARTE}: ${spiele} games, no breach, ${verbunden} joined to the office, each of them earned:"
               "${verbundeneOrte}")
