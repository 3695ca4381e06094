# The runner's input files that are not files: a folder, an endless device and a pipe without a
# writer, given as save, scenario and command file (a save, and one without read permission, names
# the system's reason in the last line). Each must end the runner at once with an error
# that names the input and a non-zero exit code: no hang, no crash, no growing without bound. An
# empty folder given as the data root is refused the same way, with exit code 2, before any game.
# Then the outputs: a save (--speichern) and a scenario map (--karte-speichern) aimed at a folder, at
# a path under a regular file, at a pipe without a reader, at a device node (or, where this user may
# not make one, a link to /dev/null), into a folder that does not exist yet, and over a regular file.
# A target that is not a regular file is refused without waiting and stays what it was, nothing is
# left beside it, the runner ends with exit code 1 and says the map was not written; a new folder
# is made, a regular file is replaced.
# Called by CTest with PROGRAMM, DATEN, ORDNER.
# The runner's error names the file it could not read or write.
function(pruefe_nennt fall pfad fehler)
  get_filename_component(name ${pfad} NAME)
  string(FIND "${fehler}" "${name}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${fall}: the error does not name ${name}:\n${fehler}")
  endif()
endfunction()

file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER}/ordner)
execute_process(COMMAND mkfifo ${ORDNER}/rohr RESULT_VARIABLE rohr_angelegt)
if(NOT rohr_angelegt EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${rohr_angelegt}")
endif()
foreach(option --spielstand --szenario --befehle)
  foreach(eingabe ${ORDNER}/ordner /dev/zero ${ORDNER}/rohr)
    set(argumente ${option} ${eingabe})
    if(option STREQUAL "--befehle")
      list(APPEND argumente --szenario %Szenarien%freiesspiel_strand.dat)
    endif()
    execute_process(
      COMMAND ${PROGRAMM} --daten ${DATEN} ${argumente} --schritte 10 --invarianten
      OUTPUT_VARIABLE ausgabe
      ERROR_VARIABLE fehler
      RESULT_VARIABLE rueckgabe
      TIMEOUT 30)
    if(NOT rueckgabe MATCHES "^[0-9]+$" OR rueckgabe EQUAL 0)
      message(FATAL_ERROR "${option} ${eingabe}: the runner ended with \"${rueckgabe}\"; expected an error code\n${ausgabe}\n${fehler}")
    endif()
    pruefe_nennt("${option} ${eingabe}" ${eingabe} "${fehler}")
  endforeach()
endforeach()

# A save that cannot be opened says so in the runner's last line, with the system's reason, and the
# runner ends with exit code 2: name|reason. A file without read permission is only such a save for
# a user the permission holds back (root reads it): for root the row is left out, and said so.
file(WRITE ${ORDNER}/gesperrt.sav "Simulation:\n[\n")
execute_process(COMMAND chmod 000 ${ORDNER}/gesperrt.sav)
set(unlesbar "${ORDNER}/ordner|ist ein Verzeichnis" "/dev/zero|keine gewoehnliche Datei"
             "${ORDNER}/rohr|keine gewoehnliche Datei")
execute_process(COMMAND test -r ${ORDNER}/gesperrt.sav RESULT_VARIABLE gesperrt)
if(gesperrt EQUAL 0)
  message(STATUS "a save without read permission: not tested, this user reads it all the same")
else()
  list(APPEND unlesbar "${ORDNER}/gesperrt.sav|Zugriff verweigert")
endif()
foreach(zeile ${unlesbar})
  string(REPLACE "|" ";" teile "${zeile}")
  list(GET teile 0 eingabe)
  list(GET teile 1 grund)
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${eingabe} --schritte 10
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe
    TIMEOUT 30)
  string(STRIP "${fehler}" fehler)
  string(REGEX REPLACE "^.*\n" "" letzte "${fehler}")
  if(NOT rueckgabe EQUAL 2 OR NOT letzte MATCHES "l(ä|ae)sst sich nicht (ö|oe)ffnen: ${grund}")
    message(FATAL_ERROR "--spielstand ${eingabe}: exit \"${rueckgabe}\" and the last line \"${letzte}\"; expected 2 and "
                        "\"... sich nicht oeffnen: ${grund}\"\n${fehler}")
  endif()
  pruefe_nennt("--spielstand ${eingabe}" ${eingabe} "${letzte}")
endforeach()
execute_process(COMMAND chmod 600 ${ORDNER}/gesperrt.sav)

execute_process(
  COMMAND ${PROGRAMM} --daten ${ORDNER}/ordner --szenario %Szenarien%freiesspiel_strand.dat --schritte 10
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe
  TIMEOUT 30)
if(NOT rueckgabe EQUAL 2 OR NOT fehler MATCHES "ordner ist kein Datenverzeichnis")
  message(FATAL_ERROR "an empty folder as data root: the runner ended with \"${rueckgabe}\"; expected 2 and the reason\n${ausgabe}\n${fehler}")
endif()

file(MAKE_DIRECTORY ${ORDNER}/ausgaben)
set(aus ${ORDNER}/ausgaben)
foreach(option --speichern --karte-speichern)
  set(ziele)
  string(REPLACE "--" "" art ${option})
  # name, the target, what it is before and after (d folder, p FIFO, c device, l link, f file, - none)
  file(MAKE_DIRECTORY ${aus}/${art}_ordner)
  list(APPEND ziele "ordner|${aus}/${art}_ordner|d|verweigert")
  file(WRITE ${aus}/${art}_datei_davor "keine Ordner")
  list(APPEND ziele "unschreibbar|${aus}/${art}_datei_davor/ziel|-|verweigert")
  execute_process(COMMAND mkfifo ${aus}/${art}_rohr)
  list(APPEND ziele "rohr|${aus}/${art}_rohr|p|verweigert")
  execute_process(COMMAND mknod ${aus}/${art}_geraet c 1 3 RESULT_VARIABLE geraet_angelegt ERROR_QUIET)
  if(geraet_angelegt EQUAL 0)
    list(APPEND ziele "geraet|${aus}/${art}_geraet|c|verweigert")
  endif()
  file(CREATE_LINK /dev/null ${aus}/${art}_verweis SYMBOLIC)
  list(APPEND ziele "verweis|${aus}/${art}_verweis|l|verweigert")
  list(APPEND ziele "neuer_ordner|${aus}/${art}_neu/tiefer/ziel|-|geschrieben")
  file(WRITE ${aus}/${art}_alt "der alte Stand")
  list(APPEND ziele "datei|${aus}/${art}_alt|f|geschrieben")
  foreach(zeile ${ziele})
    string(REPLACE "|" ";" teile "${zeile}")
    list(GET teile 0 name)
    list(GET teile 1 ziel)
    list(GET teile 2 vorher)
    list(GET teile 3 erwartet)
    execute_process(
      COMMAND ${PROGRAMM} --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat --schritte 10 ${option} ${ziel}
      OUTPUT_VARIABLE ausgabe
      ERROR_VARIABLE fehler
      RESULT_VARIABLE rueckgabe
      TIMEOUT 60)
    set(fall "${option} ${name} (${ziel})")
    if(erwartet STREQUAL "verweigert")
      if(NOT rueckgabe EQUAL 1)
        message(FATAL_ERROR "${fall}: the runner ended with \"${rueckgabe}\"; expected 1\n${ausgabe}\n${fehler}")
      endif()
      if(ausgabe MATCHES "Szenariokarte geschrieben")
        message(FATAL_ERROR "${fall}: reported as written:\n${ausgabe}")
      endif()
      pruefe_nennt("${fall}" ${ziel} "${fehler}")
      set(jetzt -)
      if(IS_SYMLINK ${ziel})
        set(jetzt l)
      elseif(IS_DIRECTORY ${ziel})
        set(jetzt d)
      elseif(EXISTS ${ziel})
        execute_process(COMMAND test -p ${ziel} RESULT_VARIABLE kein_rohr)
        execute_process(COMMAND test -c ${ziel} RESULT_VARIABLE kein_geraet)
        if(kein_rohr EQUAL 0)
          set(jetzt p)
        elseif(kein_geraet EQUAL 0)
          set(jetzt c)
        else()
          set(jetzt f)
        endif()
      endif()
      if(NOT jetzt STREQUAL vorher)
        message(FATAL_ERROR "${fall}: the target was ${vorher} and is now ${jetzt}")
      endif()
      if(EXISTS ${ziel}.tmp OR IS_SYMLINK ${ziel}.tmp)
        message(FATAL_ERROR "${fall}: ${ziel}.tmp was left behind")
      endif()
    else()
      if(NOT rueckgabe EQUAL 0 OR IS_SYMLINK ${ziel} OR IS_DIRECTORY ${ziel} OR NOT EXISTS ${ziel})
        message(FATAL_ERROR "${fall}: not written (${rueckgabe})\n${ausgabe}\n${fehler}")
      endif()
      file(READ ${ziel} inhalt LIMIT 40)
      if(inhalt STREQUAL "" OR inhalt MATCHES "^der alte Stand" OR EXISTS ${ziel}.tmp)
        message(FATAL_ERROR "${fall}: the target does not hold the new file, or its .tmp was left: \"${inhalt}\"")
      endif()
      if(option STREQUAL "--karte-speichern" AND NOT ausgabe MATCHES "Szenariokarte geschrieben: ")
        message(FATAL_ERROR "${fall}: written without saying so:\n${ausgabe}")
      endif()
    endif()
  endforeach()
endforeach()
