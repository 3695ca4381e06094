# The same resort at every seat of every network map: the local player takes the seat (the seats
# before his go to network players), builds a hotel and an attraction beside his office's footpath,
# and after WOCHEN weeks guests have booked his hotel, and his hotel and his attraction have earned
# money.
# Called by CTest with PROGRAMM, DATEN, ORDNER and WOCHEN.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_sitz_ferienort.cmake)
math(EXPR schritte "${WOCHEN} * 10500")
foreach(welt strand safari tiefsee)
  foreach(sitz 1 2 3 4)
    set(datei ${ORDNER}/${welt}_${sitz}.txt)
    sitz_ferienort(${welt} ${sitz} 1 "")
    file(WRITE ${datei} "${hotel_zeile}${attraktion_zeile}")
    spiele_spiellaeufer("Ende: "
      --daten ${DATEN} --szenario %Szenarien%multiplayer_${welt}.dat --sitz ${sitz} --spieler 4 --saat 3
      --startgeld 100000 --bauarbeiter 1 --befehle ${datei} --schritte ${schritte})
    if(NOT schluss MATCHES "Platz ${sitz} Mensch Spieler: [^\n]*Buchungen bisher ([0-9]+)\\) \\| Gebaeude [0-9]+ \\(Hotels 1, Attraktionen 1\\)")
      message(FATAL_ERROR "${welt}, seat ${sitz}: the hotel and the attraction do not stand:\n${schluss}")
    endif()
    if(CMAKE_MATCH_1 EQUAL 0)
      message(FATAL_ERROR "${welt}, seat ${sitz}: no guest booked the hotel:\n${schluss}")
    endif()
    set(buchungen ${CMAKE_MATCH_1})
    pruefe_einnahmen("${schluss}" "${welt}, seat ${sitz}")
    message(STATUS "${welt}, seat ${sitz}: ${buchungen} bookings, ${einnahmen}")
  endforeach()
endforeach()

# Two resorts side by side, the local player's at seat 1 and a network player's at seat 2 (his builder
# is #2): the local hotel's guests also draw the other seat's attraction, which none of their
# footpaths reaches. They pass it over and stay, so the local hotel and attraction earn as alone.
foreach(welt strand safari tiefsee)
  file(STRINGS ${ORDNER}/${welt}_1.txt eigene)
  file(STRINGS ${ORDNER}/${welt}_2.txt fremde)
  set(datei ${ORDNER}/${welt}_1_und_2.txt)
  file(WRITE ${datei} "")
  foreach(i 0 1)
    list(GET eigene ${i} zeile)
    file(APPEND ${datei} "${zeile}\n")
    list(GET fremde ${i} zeile)
    string(REGEX REPLACE "^([0-9]+) (.*)#1" "\\1 @2 \\2#2" zeile "${zeile}")
    file(APPEND ${datei} "${zeile}\n")
  endforeach()
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%multiplayer_${welt}.dat --sitz 1 --spieler 4 --saat 3
    --startgeld 100000 --bauarbeiter 1 --fremde-bauarbeiter 1 --befehle ${datei} --schritte ${schritte})
  if(NOT schluss MATCHES "Platz 2 Netzwerk [^\n]*\\(Hotels 1, Attraktionen 1\\)")
    message(FATAL_ERROR "${welt}, seats 1 and 2: the other seat's resort does not stand:\n${schluss}")
  endif()
  if(NOT schluss MATCHES "Platz 1 Mensch Spieler: [^\n]*Buchungen bisher ([1-9][0-9]*)\\)")
    message(FATAL_ERROR "${welt}, seats 1 and 2: no guest booked the local hotel:\n${schluss}")
  endif()
  set(buchungen ${CMAKE_MATCH_1})
  pruefe_einnahmen("${schluss}" "${welt}, seats 1 and 2")
  message(STATUS "${welt}, seats 1 and 2: ${buchungen} bookings at seat 1, ${einnahmen}")
endforeach()
