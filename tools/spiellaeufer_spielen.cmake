# For the runner's check scripts: plays one game with PROGRAMM and the arguments after the end marker
# (the text that opens the runner's closing part, e.g. "Ende: "), fails on a non-zero exit code or a
# game that did not get there, and sets `ausgabe` (everything printed) and `schluss` (the closing
# part) in the caller's scope.
function(spiele_spiellaeufer ende_text)
  execute_process(
    COMMAND ${PROGRAMM} ${ARGN} --invarianten
    OUTPUT_VARIABLE lauf
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 0)
    message(FATAL_ERROR "spiellaeufer ended with ${rueckgabe}:\n${lauf}\n${fehler}")
  endif()
  string(FIND "${lauf}" "${ende_text}" ende)
  if(ende EQUAL -1)
    message(FATAL_ERROR "the game did not reach \"${ende_text}\":\n${lauf}")
  endif()
  string(SUBSTRING "${lauf}" ${ende} -1 ende_teil)
  set(ausgabe "${lauf}" PARENT_SCOPE)
  set(schluss "${ende_teil}" PARENT_SCOPE)
endfunction()

# Fails unless the runner's output shows the local player's hotels and attractions both earned
# money; sets `einnahmen` (the income line) in the caller's scope. WO names the run in the message.
function(pruefe_einnahmen text wo)
  if(NOT text MATCHES "Einnahmen Spieler: Hotels ([0-9]+) \\| Attraktionen ([0-9]+)")
    message(FATAL_ERROR "${wo}: no income line of the local player:\n${text}")
  endif()
  if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0)
    message(FATAL_ERROR "${wo}: the local player's hotels earned ${CMAKE_MATCH_1}, his attractions ${CMAKE_MATCH_2}:\n${text}")
  endif()
  set(einnahmen "${CMAKE_MATCH_0}" PARENT_SCOPE)
endfunction()
