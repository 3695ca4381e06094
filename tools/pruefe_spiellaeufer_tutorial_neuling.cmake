# A tutorial chapter played by newcomers who do what its pages say (the runner's --neuling), one game
# per seed and fault, each with the invariant check. A newcomer who lays his path out of the
# office's footpath network and builds beside it must have guests booked by the end of week 2, the
# game must never call his hotel unreachable, and by the end he must have won a medal (the first box
# the chapter's pages turn green: 30 guests lodged in the second chapter, a week's profit of 500 EUR
# in the third). A newcomer gone wrong (FEHLER "strasse": a path off the airport's car road; "ecke": a path
# that touches the office's network only at a corner) must get no guest, and the game must say so: it
# refuses the hotel with its reason, or calls the hotel unreachable; with WORT, within 150 steps (the
# game view's round) of the order.
# Called by CTest with PROGRAMM, DATEN, ORDNER, SZENARIO (the scenario's name), SAATEN and FEHLER
# (separated by "|"; "keiner" for the newcomer who does it right), WOCHEN and WORT (ON or OFF).
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
string(REPLACE "|" ";" saaten "${SAATEN}")
string(REPLACE "|" ";" fehlerarten "${FEHLER}")
math(EXPR schritte "${WOCHEN} * 10500")
set(gesehen "")
foreach(fehler ${fehlerarten})
  foreach(saat ${saaten})
    set(wo "${SZENARIO}, seed ${saat}, fault ${fehler}")
    set(art "")
    if(NOT fehler STREQUAL "keiner")
      set(art --neuling-fehler ${fehler})
    endif()
    spiele_spiellaeufer("Ende: "
      --daten ${DATEN} --szenario %Szenarien%${SZENARIO}.dat --saat ${saat} --bauarbeiter 2 --neuling ${saat} ${art}
      --schritte ${schritte} --speichern ${ORDNER}/${fehler}_${saat}.sav)
    if(NOT ausgabe MATCHES "\nNeuling: [^\n]*")
      message(FATAL_ERROR "${wo}: no newcomer line:\n${ausgabe}")
    endif()
    string(STRIP "${CMAKE_MATCH_0}" neuling)
    if(NOT schluss MATCHES "Platz 1 Mensch Spieler: [^\n]*Buchungen bisher ([0-9]+)")
      message(FATAL_ERROR "${wo}: no line of the local player at the end:\n${schluss}")
    endif()
    set(buchungen ${CMAKE_MATCH_1})
    string(REGEX MATCH "Medaille: [A-Za-z]+" medaille "${schluss}")
    if(fehler STREQUAL "keiner")
      if(NOT neuling MATCHES "\\| verbunden ja \\| unerreichbar gemeldet nie$")
        message(FATAL_ERROR "${wo}: the hotel beside a path out of the office's network is not joined, or the game "
                            "called it unreachable:\n${neuling}\n${ausgabe}")
      endif()
      if(NOT ausgabe MATCHES "Schritt 21000 [^\n]*\n  Platz 1 Mensch Spieler: [^\n]*Buchungen bisher ([0-9]+)" OR
         CMAKE_MATCH_1 EQUAL 0)
        message(FATAL_ERROR "${wo}: no guest booked within two weeks:\n${neuling}\n${ausgabe}")
      endif()
      if(NOT medaille MATCHES "Bronze|Silber|Gold")
        message(FATAL_ERROR "${wo}: the chapter's first box never turned green (${medaille}):\n"
                            "${neuling}\n${ausgabe}")
      endif()
    else()
      if(NOT neuling MATCHES "verbunden nein|Hotel abgelehnt" OR NOT buchungen EQUAL 0)
        message(FATAL_ERROR "${wo}: the wrong path was not wrong: ${buchungen} bookings:\n${neuling}\n${ausgabe}")
      endif()
      # The game says so: it refuses the hotel with its reason, or calls it unreachable; with WORT,
      # within the game view's round of the order.
      if(neuling MATCHES "Hotel abgelehnt Schritt [0-9]+: [^:]+: .")
      elseif(neuling MATCHES "bestellt Schritt ([0-9]+) .*unerreichbar gemeldet Schritt ([0-9]+)$")
        math(EXPR spaeter "${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}")
        if(WORT AND spaeter GREATER 150)
          message(FATAL_ERROR "${wo}: the game called the hotel unreachable ${spaeter} steps after it was "
                              "ordered:\n${neuling}")
        endif()
      else()
        message(FATAL_ERROR "${wo}: the game never said that no guest can reach the hotel:\n${neuling}\n${ausgabe}")
      endif()
    endif()
    message(STATUS "${wo}: ${buchungen} bookings, ${medaille}; ${neuling}")
  endforeach()
endforeach()
