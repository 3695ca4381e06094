# Plays the shipped beach set-up for a simulated month by the command file twice with the same
# seed: both saves must be the same bytes, the save must reload to the same text. Called by CTest
# with PROGRAMM, DATEN, BEFEHLE, ORDNER; with SZENARIO the game starts from that scenario instead,
# whose map brings an airport and the player's information office, and the footpath of the command
# file must have been laid and paid for. The plain set-up gives the player no information office:
# the footpath lies outside his area, is refused with its reason and costs nothing, and the runner
# ends with the exit code of a refused command.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
set(anfang_argumente)
set(laden_argumente --pruefe-laden)
set(rueckgabe_erwartet 3)
set(erwartungen "Woche 5 " "Spieler: 100000 " "abgelehnte Befehle 1"
    "kein Feld des Weges liegt frei im Gebiet des Spielers" "Spielstand geladen: gleicher Text")
if(SZENARIO)
  set(rueckgabe_erwartet 0)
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
  if(NOT rueckgabe EQUAL rueckgabe_erwartet)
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
