# Runs the attribute scanner over the sample folders and compares its report with the expected one.
# Called by CTest with PROGRAMM, ORDNER (the sample root) and ERWARTET.
execute_process(
  COMMAND ${PROGRAMM} --klassen --operatoren --sammler --ohne CAlt.h ${ORDNER}/strand ${ORDNER}/hotel
  OUTPUT_VARIABLE bericht
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0)
  message(FATAL_ERROR "attributscanner ended with ${rueckgabe}")
endif()
file(READ ${ERWARTET} erwartet)
if(NOT bericht STREQUAL erwartet)
  message(FATAL_ERROR "Report differs from ${ERWARTET}:\n${bericht}")
endif()
