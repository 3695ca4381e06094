# A campaign chapter played by newcomers who do what its page says (the runner's --neuling): with two
# builders and the computer players the start screen seats, each puts a hotel, a restaurant and an
# attraction beside the information office's own footpaths (the dry tubes, in the deep sea) and goes
# on building as his money allows, beside a way of his own where those fill up (--neuling-ort netz);
# or (ORT weg) he first lays his own way out of the office's, in the deep sea a tube he closes with a
# lock at its open end, and builds beside it once it is dry. One game per seed. Of the places beside
# those ways where the hotel's ground takes it, a share must be one guests reach; the hotel he orders
# must stand joined to the office's network at the end, guests must have booked and his hotels must
# have earned; with MEDAILLE ON
# the chapter must give him a medal on every seed.
# Called by CTest with PROGRAMM, DATEN, ORDNER, SZENARIO (the chapter's scenario name), SAATEN
# (separated by "|"), WOCHEN, MEDAILLE and ORT (netz or weg; netz when not given).
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
if(NOT ORT)
  set(ORT netz)
endif()
string(REPLACE "|" ";" saaten "${SAATEN}")
math(EXPR schritte "${WOCHEN} * 10500")
foreach(saat ${saaten})
  set(wo "${SZENARIO}, seed ${saat}")
  spiele_spiellaeufer("Ende: "
    --daten ${DATEN} --szenario %Szenarien%${SZENARIO}.dat --saat ${saat} --bauarbeiter 2 --computer 3
    --neuling ${saat} --neuling-ort ${ORT} --schritte ${schritte})
  if(NOT ausgabe MATCHES "\nNeuling: [^\n]*")
    message(FATAL_ERROR "${wo}: no newcomer line:\n${ausgabe}")
  endif()
  string(STRIP "${CMAKE_MATCH_0}" neuling)
  if(NOT neuling MATCHES "\\| Plaetze ([0-9]+) baubar ([0-9]+) erreichbar ([0-9]+)")
    message(FATAL_ERROR "${wo}: the newcomer counted no places:\n${neuling}")
  endif()
  set(plaetze ${CMAKE_MATCH_1})
  set(erreichbar ${CMAKE_MATCH_3})
  # At least one place in four beside the office's ways is one guests reach.
  math(EXPR viertel "(${plaetze} + 3) / 4")
  if(plaetze EQUAL 0 OR erreichbar LESS viertel)
    message(FATAL_ERROR "${wo}: of ${plaetze} places beside the office's ways guests reach ${erreichbar}:\n${neuling}")
  endif()
  if(NOT neuling MATCHES "\\| verbunden ja \\| unerreichbar gemeldet nie$")
    message(FATAL_ERROR "${wo}: the hotel beside the office's ways is not joined, or the game called it "
                        "unreachable:\n${neuling}\n${schluss}")
  endif()
  if(NOT schluss MATCHES "Platz 1 Mensch Spieler: [^\n]*Buchungen bisher ([0-9]+)" OR CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${wo}: no guest booked:\n${neuling}\n${schluss}")
  endif()
  # Booked guests who leave before their first night pay nothing: his hotels must have earned.
  if(NOT schluss MATCHES "Einnahmen Spieler: Hotels ([0-9]+)" OR CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${wo}: his hotels earned nothing:\n${neuling}\n${schluss}")
  endif()
  string(REGEX MATCH "Medaille: [A-Za-z]+" medaille "${schluss}")
  if(MEDAILLE AND NOT medaille MATCHES "Bronze|Silber|Gold")
    message(FATAL_ERROR "${wo}: no medal (${medaille}):\n${neuling}\n${schluss}")
  endif()
  message(STATUS "${wo}: ${medaille}; ${neuling}")
endforeach()
