# A network game on the deep-sea map that the others leave: the host at seat 1 and a guest at seat 4
# (network seats, each with a builder), the local player at seat 2 and the computer at seat 3 each
# build a dome hotel and a deep-sea bath; at step VERLASSEN both network seats leave, and the local
# player plays on alone beside the computer. Played once straight and once saved and loaded at the
# step they leave and again later, the game must be the same game: the same lines for every seat in
# every week after they left, and the same save at the end. In both, guests go on booking into the
# hotels of the seats that left, their money stays as they left it, and the computer plays on.
# Called by CTest with PROGRAMM, DATEN, ORDNER and SAATEN (seeds separated by "|").
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_sitz_ferienort.cmake)
set(VERLASSEN 24000)
set(SPAETER 33000)
set(SCHRITTE 42000)
# Builders are numbered the local player's first, then each network seat's in seat order.
set(hotels "")
set(attraktionen "")
foreach(sitz_bauarbeiter_praefix "1|2|@1 " "2|1|" "4|3|@4 ")
  string(REPLACE "|" ";" teile "${sitz_bauarbeiter_praefix}")
  list(GET teile 0 sitz)
  list(GET teile 1 bauarbeiter)
  list(LENGTH teile anzahl)
  set(praefix "")
  if(anzahl GREATER 2)
    list(GET teile 2 praefix)
  endif()
  sitz_ferienort(tiefsee ${sitz} ${bauarbeiter} "${praefix}")
  string(APPEND hotels "${hotel_zeile}")
  string(APPEND attraktionen "${attraktion_zeile}")
endforeach()
set(befehle ${ORDNER}/befehle.txt)
file(WRITE ${befehle} "${hotels}${attraktionen}")

# The seat lines of every week line from the one the seats left in on.
function(sitzzeilen text ergebnis)
  string(FIND "${text}" "Verlassen: " ab)
  string(SUBSTRING "${text}" ${ab} -1 text)
  string(REGEX MATCHALL "  Platz [^\n]*" zeilen "${text}")
  set(${ergebnis} "${zeilen}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" saaten "${SAATEN}")
foreach(saat ${saaten})
  set(argumente --daten ${DATEN} --szenario %Szenarien%multiplayer_tiefsee.dat --sitz 2 --spieler 4 --computer 1
                --saat ${saat} --startgeld 100000 --bauarbeiter 1 --fremde-bauarbeiter 1 --befehle ${befehle}
                --schritte ${SCHRITTE} --verlassen ${VERLASSEN})
  spiele_spiellaeufer("Ende: " ${argumente} --speichern ${ORDNER}/gerade_${saat}.sav)
  set(gerade "${ausgabe}")
  set(schluss_gerade "${schluss}")
  spiele_spiellaeufer("Ende: " ${argumente} --neu-laden ${VERLASSEN} --neu-laden ${SPAETER}
                      --speichern ${ORDNER}/geladen_${saat}.sav)
  set(wo "seed ${saat}")
  if(NOT ausgabe MATCHES "Neu geladen: Schritt ${VERLASSEN} [^\n]*\n(.*\n)?Neu geladen: Schritt ${SPAETER} ")
    message(FATAL_ERROR "${wo}: the game was not loaded again at steps ${VERLASSEN} and ${SPAETER}:\n${ausgabe}")
  endif()
  sitzzeilen("${gerade}" zeilen_gerade)
  sitzzeilen("${ausgabe}" zeilen_geladen)
  if(NOT zeilen_gerade STREQUAL zeilen_geladen)
    message(FATAL_ERROR "${wo}: the seats play on otherwise after a reload.\nStraight:\n${gerade}\nReloaded:\n${ausgabe}")
  endif()
  file(READ ${ORDNER}/gerade_${saat}.sav save_gerade HEX)
  file(READ ${ORDNER}/geladen_${saat}.sav save_geladen HEX)
  if(NOT save_gerade STREQUAL save_geladen)
    message(FATAL_ERROR "${wo}: the saves at the end differ: ${ORDNER}/gerade_${saat}.sav ${ORDNER}/geladen_${saat}.sav")
  endif()
  # What the seats did after the others left, the same in both games (their lines are equal).
  foreach(sitz 1 4)
    if(NOT schluss_gerade MATCHES "Platz ${sitz} Verlassen [^\n]*: Geld ([0-9-]+) \\| [^\n]*\\(Buchungen bisher ([0-9]+)\\) \\| Gebaeude [0-9]+ \\(Hotels 1, Attraktionen 1\\)")
      message(FATAL_ERROR "${wo}: seat ${sitz} is not the heir of a seat that left, with its resort:\n${schluss_gerade}")
    endif()
    set(geld ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 EQUAL 0)
      message(FATAL_ERROR "${wo}: no guest booked into the hotel of seat ${sitz} after it left:\n${gerade}")
    endif()
    # Its money as the seat left it.
    if(NOT gerade MATCHES "Verlassen: Platz ${sitz} [^\n]* \\| Geld ${geld}\n")
      message(FATAL_ERROR "${wo}: seat ${sitz} ends with ${geld}, not with the money it left with:\n${gerade}")
    endif()
  endforeach()
  string(REGEX MATCHALL "Platz 3 Computer [^\n]*: Geld [0-9-]+" computer "${zeilen_gerade}")
  list(GET computer 0 erste)
  list(POP_BACK computer letzte)
  if(erste STREQUAL letzte)
    message(FATAL_ERROR "${wo}: the computer player's money did not move after the others left:\n${gerade}")
  endif()
  message(STATUS "${wo}: ${schluss_gerade}")
endforeach()
