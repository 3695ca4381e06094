# Plays the resort command file on the beach free game for ten weeks with two seeds and checks what a
# player would look at afterwards: every ordered building stands finished (no site left), guests
# are on the island, no hotel is called one that no guest can reach, and the hotels and the
# attractions have earned money. The save of each game is read back by the runner and must show the
# same. Called by CTest with PROGRAMM, DATEN, BEFEHLE, ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/spiellaeufer_spielen.cmake)
set(bestellt FeriantenInformation Strandhotel Bungalowanlage Tennisplatz Minigolf Leuchtturm Fischrestaurant)

# Fails unless the output lists no site, every ordered type for the player, and guests.
function(pruefe_spielende ausgabe wo)
  if(ausgabe MATCHES "Gebaeude: baustelle_")
    message(FATAL_ERROR "${wo}: a site is left:\n${ausgabe}")
  endif()
  foreach(typ ${bestellt})
    if(NOT ausgabe MATCHES "Gebaeude: ${typ} \\| Spieler \\|")
      message(FATAL_ERROR "${wo}: no finished ${typ} of the player:\n${ausgabe}")
    endif()
  endforeach()
  if(ausgabe MATCHES "\nHotel unerreichbar: [^\n]*")
    message(FATAL_ERROR "${wo}: a hotel beside the office's paths called unreachable (${CMAKE_MATCH_0}):\n${ausgabe}")
  endif()
  if(NOT ausgabe MATCHES "Ende: [^\n]*\\| Urlauber ([0-9]+) ")
    message(FATAL_ERROR "${wo}: no end line:\n${ausgabe}")
  endif()
  if(CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${wo}: no guests:\n${ausgabe}")
  endif()
endfunction()

foreach(saat 7 11)
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat --befehle ${BEFEHLE}
            --saat ${saat} --startgeld 100000 --bauarbeiter 2 --schritte 105000 --gebaeude --invarianten
            --speichern ${ORDNER}/ferienort_${saat}.sav
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "seed ${saat}: spiellaeufer ended with ${rueckgabe}:\n${ausgabe}\n${fehler}")
  endif()
  pruefe_spielende("${ausgabe}" "seed ${saat}")
  pruefe_einnahmen("${ausgabe}" "seed ${saat}")
  message(STATUS "seed ${saat}: ${einnahmen}")

  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${ORDNER}/ferienort_${saat}.sav --schritte 0 --gebaeude --invarianten
    OUTPUT_VARIABLE gelesen
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "seed ${saat}: the save did not read back (${rueckgabe}):\n${fehler}")
  endif()
  pruefe_spielende("${gelesen}" "seed ${saat}, save read back")
endforeach()
