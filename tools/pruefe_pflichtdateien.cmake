# The data root's required files (those the README names: the beach game's setting list and map
# among them), each taken away in turn from a copy of the root (links to the
# shipped files): the runner plays no game without one, names the file and ends with exit code 1. The
# files a game may lack (constants, event deck) taken away: the game is played on, exit code 0, and
# the log names the missing file once.
# A required file that cannot be read (a folder in its place) stops the runner the same way.
# Called by CTest with PROGRAMM, DATEN, ORDNER.
set(pflicht global/data/gebaeude/gebaeude.dat global/data/strassen/schienentypen.dat
            global/data/strassen/strassentyp2schienenliste.dat global/data/angestellte/angestelltenfabrik.dat
            global/data/UrlauberMetaTypen.dat global/data/fabriken/urlauberfabrik.dat
            global/data/fabriken/kfzfabrik.dat global/data/fabriken/lfzfabrik.dat
            global/data/welt/strandwelt.dat global/data/szenarien/freiesspiel_strand.map)
set(wahlweise global/data/config/konstanten.cfg global/data/ereigniskarten/stapel.dat)

include(${CMAKE_CURRENT_LIST_DIR}/datenwurzel_verlinken.cmake)

function(spiele_ohne datei erwartet)
  set(wurzel ${ORDNER}/daten)
  verlinke_datenwurzel(${DATEN} ${wurzel})
  if(NOT EXISTS ${wurzel}/${datei})
    message(FATAL_ERROR "${datei} is not in the data root")
  endif()
  file(REMOVE ${wurzel}/${datei})
  # A folder where the file should be: unreadable, as a file without read rights would be.
  if(ARGV2 STREQUAL "ordner")
    file(MAKE_DIRECTORY ${wurzel}/${datei})
  endif()
  execute_process(
    COMMAND ${PROGRAMM} --daten ${wurzel} --szenario %Szenarien%freiesspiel_strand.dat --schritte 20
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe
    TIMEOUT 300)
  if(NOT rueckgabe STREQUAL "${erwartet}")
    message(FATAL_ERROR "without ${datei}: exit code \"${rueckgabe}\", expected ${erwartet}\n${ausgabe}\n${fehler}")
  endif()
  get_filename_component(name ${datei} NAME)
  string(FIND "${ausgabe}${fehler}" "${name}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "without ${datei}: nothing names it\n${ausgabe}\n${fehler}")
  endif()
endfunction()

foreach(datei ${pflicht})
  spiele_ohne(${datei} 1)
  spiele_ohne(${datei} 1 ordner)
endforeach()
foreach(datei ${wahlweise})
  spiele_ohne(${datei} 0)
endforeach()
file(REMOVE_RECURSE ${ORDNER}/daten)
