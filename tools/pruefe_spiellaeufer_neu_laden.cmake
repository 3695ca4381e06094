# A loaded game is the game that was saved: each game is played straight and once more saved and
# loaded again at several steps on the way (--neu-laden: the runner saves, puts the random generator
# and the identity counters back where a freshly started runner has them, and loads), and both
# saves at the end must be the same bytes. The steps fall inside the building phase, on a day and
# week start (when aircraft are made), and at odd steps between the clocks' periods. One more game
# goes through a save that a second runner loads with --spielstand. Called by CTest with PROGRAMM,
# DATEN, BEFEHLE (the resort's command file) and ORDNER; KURZ (the sanitizer build) plays fewer
# games.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
set(strand --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat)
set(ferienort ${strand} --startgeld 100000 --bauarbeiter 2 --befehle ${BEFEHLE})

function(spiele name)
  execute_process(
    COMMAND ${PROGRAMM} ${ARGN} --speichern ${ORDNER}/${name}.sav
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0 OR NOT EXISTS ${ORDNER}/${name}.sav)
    message(FATAL_ERROR "${name}: spiellaeufer ended with ${rueckgabe}:\n${ausgabe}\n${fehler}")
  endif()
  set(ausgabe_${name} "${ausgabe}" PARENT_SCOPE)
endfunction()

function(vergleiche gerade geladen)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/${gerade}.sav ${ORDNER}/${geladen}.sav
                  RESULT_VARIABLE verschieden)
  if(verschieden)
    message(FATAL_ERROR "${geladen}: the game played through its saves ends other than the game played "
                        "straight (${ORDNER}/${gerade}.sav, ${ORDNER}/${geladen}.sav)")
  endif()
endfunction()

# The resort of the command file, three seeds.
set(saaten 1 2 3)
set(schritte 31600)
if(KURZ)
  set(saaten 3)
  set(schritte 22000)
endif()
foreach(saat ${saaten})
  spiele(ferienort_${saat} ${ferienort} --saat ${saat} --schritte ${schritte})
  spiele(ferienort_${saat}_geladen ${ferienort} --saat ${saat} --schritte ${schritte} --neu-laden 4000 --neu-laden 6200
         --neu-laden 17777 --neu-laden 21000 --neu-laden 21001 --neu-laden 28001)
  vergleiche(ferienort_${saat} ferienort_${saat}_geladen)
  string(APPEND geladen_ausgaben "${ausgabe_ferienort_${saat}_geladen}")
endforeach()
# Some load put guests back on board a bus, who rode on and got off, and the game ended with them
# (the sanitizer build sees each of them leave the buses' shared parking place alone).
if(NOT geladen_ausgaben MATCHES "Fahrgaeste [1-9]")
  message(FATAL_ERROR "no load put a guest on board a bus:\n${geladen_ausgaben}")
endif()

# Three computer opponents build, hire and advertise on their own while the game is saved and
# loaded; their guests come and go.
set(computer_schritte 24000)
set(computer_laden --neu-laden 3001 --neu-laden 11111 --neu-laden 20000)
if(KURZ)
  set(computer_schritte 6000)
  set(computer_laden --neu-laden 3001)
endif()
spiele(computer ${strand} --computer 3 --saat 11 --schritte ${computer_schritte})
spiele(computer_geladen ${strand} --computer 3 --saat 11 --schritte ${computer_schritte} ${computer_laden})
vergleiche(computer computer_geladen)

# A second runner goes on from the first one's save (the commands all lie before it).
if(NOT KURZ)
  spiele(zwei_laeufe ${ferienort} --saat 5 --schritte 24000)
  spiele(zwei_laeufe_haelfte ${ferienort} --saat 5 --schritte 12000)
  spiele(zwei_laeufe_geladen --daten ${DATEN} --saat 5 --spielstand ${ORDNER}/zwei_laeufe_haelfte.sav --schritte 12000)
  vergleiche(zwei_laeufe zwei_laeufe_geladen)
endif()
