# Paths the user gives the runner are taken as they are, even where they hold a folder named like
# one of the game's media folders ("data/"), which the game's own names redirect to "global/data/".
# A decoy lies where the redirect would look: reading it would fail the run.
# Called by CTest with PROGRAMM, DATEN, BEFEHLE, ORDNER.
file(REMOVE_RECURSE ${ORDNER})
set(eigen ${ORDNER}/data)
file(MAKE_DIRECTORY ${eigen} ${ORDNER}/global/data)
file(COPY ${DATEN}/global/data/szenarien/freiesspiel_strand.dat DESTINATION ${eigen})
file(COPY ${BEFEHLE} DESTINATION ${eigen})
get_filename_component(befehle ${BEFEHLE} NAME)
foreach(name a.sav freiesspiel_strand.dat ${befehle})
  file(WRITE ${ORDNER}/global/data/${name} "Attrappe: hier liest nur, wer den Pfad umleitet\n")
endforeach()

function(laufe name)
  execute_process(COMMAND ${PROGRAMM} --daten ${DATEN} ${ARGN}
                  OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE rueckgabe TIMEOUT 600)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "${name}: the runner ended with \"${rueckgabe}\"\n${ausgabe}\n${fehler}")
  endif()
endfunction()

# Scenario, command file, save and scenario map, all under .../data/.
laufe("scenario as a path" --szenario ${eigen}/freiesspiel_strand.dat --befehle ${eigen}/${befehle}
      --saat 3 --startgeld 100000 --bauarbeiter 1 --schritte 3000 --speichern ${eigen}/a.sav)
if(NOT EXISTS ${eigen}/a.sav)
  message(FATAL_ERROR "--speichern ${eigen}/a.sav wrote no save there")
endif()
laufe("save as a path" --spielstand ${eigen}/a.sav --schritte 100 --speichern ${eigen}/b.sav --pruefe-laden)
laufe("scenario map as a path" --szenario ${eigen}/freiesspiel_strand.dat --editor --schritte 0
      --karte-speichern ${eigen}/karte.map)
foreach(datei b.sav karte.map)
  if(NOT EXISTS ${eigen}/${datei})
    message(FATAL_ERROR "${datei} was not written to ${eigen}")
  endif()
endforeach()
foreach(datei b.sav karte.map)
  if(EXISTS ${ORDNER}/global/data/${datei})
    message(FATAL_ERROR "${datei} was written through the redirect into ${ORDNER}/global/data")
  endif()
endforeach()
file(READ ${ORDNER}/global/data/a.sav attrappe)
if(NOT attrappe MATCHES "^Attrappe")
  message(FATAL_ERROR "the save was written over the decoy in ${ORDNER}/global/data")
endif()
