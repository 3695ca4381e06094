# A save damaged in one place starts no game: the runner writes a save of the beach with guests (the
# resort of ferienort.txt after a week and a half, whose hotels hold the first arrivals),
# takes the map's size to (0,0) and, in a second copy, removes the "{" that opens the guest list,
# and each copy given with --spielstand ends the runner with exit code 2 and the message that names
# the file, the block and the line. The undamaged save still plays. Called by CTest with PROGRAMM,
# DATEN, BEFEHLE (the resort's command file) and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
execute_process(
  COMMAND ${PROGRAMM} --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat --saat 5 --startgeld 100000
          --bauarbeiter 2 --befehle ${BEFEHLE} --schritte 12000 --invarianten --speichern ${ORDNER}/gut.sav
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0 OR NOT EXISTS ${ORDNER}/gut.sav)
  message(FATAL_ERROR "no save written (${rueckgabe}):\n${ausgabe}\n${fehler}")
endif()
# The save holds bytes CMake strings cannot (NUL): sed makes the damaged copies.
find_program(SED sed REQUIRED)
# The game's map follows the path system; the header before it names a map of its own.
set(mapgroesse_ausdruck "/^WegeSystem \\[/,$ s/^\\([0-9]+,[0-9]+\\)Groundmap:/(0,0)Groundmap:/")
# The first list after the guest factory's prototypes that opens with its count holds the guests.
set(urlauberliste_ausdruck "/^UrlauberFabrik $/,/^\\{ [0-9]+$/ s/^\\{ ([0-9]+)$/ \\1/")
foreach(fall mapgroesse urlauberliste)
  execute_process(COMMAND ${SED} -E "${${fall}_ausdruck}" ${ORDNER}/gut.sav OUTPUT_FILE ${ORDNER}/${fall}.sav
                  RESULT_VARIABLE rueckgabe)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/gut.sav ${ORDNER}/${fall}.sav
                  RESULT_VARIABLE gleich)
  if(NOT rueckgabe EQUAL 0 OR gleich EQUAL 0)
    message(FATAL_ERROR "${fall}: the save was not damaged (${rueckgabe})")
  endif()
endforeach()

foreach(fall mapgroesse urlauberliste)
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${ORDNER}/${fall}.sav --schritte 10 --invarianten
            --speichern ${ORDNER}/${fall}_danach.sav
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 2)
    message(FATAL_ERROR "${fall}: spiellaeufer ended with ${rueckgabe}, expected 2:\n${ausgabe}\n${fehler}")
  endif()
  string(FIND "${fehler}" "Spielstand ${ORDNER}/${fall}.sav nicht lesbar: Spielstand " stelle)
  if(stelle EQUAL -1 OR NOT fehler MATCHES "${fall}\\.sav: Block [A-Za-z]+, Zeile [1-9][0-9]*: ")
    message(FATAL_ERROR "${fall}: no message naming the file, the block and the line:\n${fehler}")
  endif()
  if(EXISTS ${ORDNER}/${fall}_danach.sav)
    message(FATAL_ERROR "${fall}: a game was played and saved from the damaged file")
  endif()
endforeach()

execute_process(
  COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${ORDNER}/gut.sav --schritte 10 --invarianten --speichern ${ORDNER}/weiter.sav
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0 OR NOT EXISTS ${ORDNER}/weiter.sav)
  message(FATAL_ERROR "the undamaged save does not play (${rueckgabe}):\n${ausgabe}\n${fehler}")
endif()
