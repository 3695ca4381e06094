# The system libraries' leaks that LeakSanitizer is not to count (cmake/lsan_unterdrueckungen.txt),
# built into every program and library of the sanitizer build as its default suppressions: the game,
# the runner and the tests end with 0 however they are started, and a leak of our own still fails.
# ./test names the same file in LSAN_OPTIONS.
set(FERIANT_LSAN_DATEI ${CMAKE_CURRENT_LIST_DIR}/lsan_unterdrueckungen.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FERIANT_LSAN_DATEI})
file(STRINGS ${FERIANT_LSAN_DATEI} feriant_lsan_zeilen REGEX "^leak:")
set(feriant_lsan_text "")
foreach(zeile IN LISTS feriant_lsan_zeilen)
  string(REPLACE "\\" "\\\\" zeile "${zeile}")
  string(REPLACE "\"" "\\\"" zeile "${zeile}")
  string(APPEND feriant_lsan_text "\"${zeile}\\n\"\n         ")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/lsan_unterdrueckungen.cpp CONTENT
"// Made by cmake/LsanUnterdrueckungen.cmake from cmake/lsan_unterdrueckungen.txt.
extern \"C\" const char * __lsan_default_suppressions();
extern \"C\" const char * __lsan_default_suppressions()
{
  return ${feriant_lsan_text}\"\";
}
" @ONLY)
add_library(feriant_lsan_unterdrueckungen OBJECT ${CMAKE_BINARY_DIR}/lsan_unterdrueckungen.cpp)
# Every target made after this point takes the object in.
link_libraries(feriant_lsan_unterdrueckungen)
