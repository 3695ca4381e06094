# Plays the shipped beach set-up for a simulated month by the command file twice with the same
# seed: both saves must be the same bytes, the save must reload to the same text, the footpath of
# the command file must have been paid for. Called by CTest with PROGRAMM, DATEN, BEFEHLE, ORDNER;
# with SZENARIO the game starts from that scenario instead, whose map brings an airport and the
# player's information office.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
set(anfang_argumente)
set(laden_argumente --pruefe-laden)
set(erwartungen "Woche 5 " "Spieler: 97500 " "abgelehnte Befehle 0" "Spielstand geladen: gleicher Text")
if(SZENARIO)
  set(anfang_argumente --szenario ${SZENARIO})
  # The map brings the airport and the player's information office, whose upkeep of 300 a day for
  # the 30 days played comes off the money as well.
  # The beach keeps its footpaths dry.
  set(erwartungen "Woche 5 " "Spieler: 88500 " "abgelehnte Befehle 0" "Gebaeude 2 " "Welt: StrandWelt"
      "Felder unter Wasser 0 " "Spielstand geladen: gleicher Text")
endif()
foreach(lauf eins zwei)
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} ${anfang_argumente} --befehle ${BEFEHLE} --saat 7 --startgeld 100000
            --bauarbeiter 1 --schritte 45000 --invarianten --speichern ${ORDNER}/${lauf}.sav ${laden_argumente}
    OUTPUT_VARIABLE ausgabe_${lauf}
    ERROR_VARIABLE fehler_${lauf}
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "spiellaeufer ended with ${rueckgabe}:\n${ausgabe_${lauf}}\n${fehler_${lauf}}")
  endif()
endforeach()
file(SHA256 ${ORDNER}/eins.sav eins)
file(SHA256 ${ORDNER}/zwei.sav zwei)
if(NOT eins STREQUAL zwei)
  message(FATAL_ERROR "two runs with the same seed wrote different saves")
endif()
foreach(erwartet ${erwartungen})
  string(FIND "${ausgabe_eins}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "missing \"${erwartet}\" in:\n${ausgabe_eins}")
  endif()
endforeach()
file(READ ${ORDNER}/eins.sav anfang LIMIT 13 HEX)
if(NOT anfang STREQUAL "53696d756c6174696f6e3a0a5b")
  message(FATAL_ERROR "the save does not begin with its frame: ${anfang}")
endif()
