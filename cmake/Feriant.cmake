# Helpers that keep each library's CMakeLists to a few lines.

# feriant_bibliothek(NAME name ORDNER dir... [PRIVAT lib...] [OEFFENTLICH lib...])
# Builds a shared library from every .cpp in the named folders (never from their tests/).
function(feriant_bibliothek)
  cmake_parse_arguments(A "" "NAME" "ORDNER;PRIVAT;OEFFENTLICH" ${ARGN})
  set(quellen)
  foreach(ordner ${A_ORDNER})
    file(GLOB q CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ordner}/*.cpp)
    list(APPEND quellen ${q})
  endforeach()
  if(NOT quellen)
    return()
  endif()
  add_library(${A_NAME} SHARED ${quellen})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${A_NAME} PRIVATE ${FERIANT_WARNUNGEN})
  string(TOUPPER ${A_NAME} gross)
  target_compile_definitions(${A_NAME} PRIVATE ${gross}_BUILD)
  target_link_libraries(${A_NAME} PUBLIC ${A_OEFFENTLICH} PRIVATE ${A_PRIVAT})
  feriant_pch(${A_NAME} ${FERIANT_PCH_STANDARD})
endfunction()

# feriant_tests(NAME name ORDNER dir... LINK lib... [LANGSAM] [TEILE n] [UMGEBUNG VAR=wert...])
# One GoogleTest program for a library, from every tests/*.cpp below the named folders. Every
# program but those marked LANGSAM also runs its unit tests twice at once (the entry
# einheitstests_zweimal_zugleich in tools/), so that a test writing a fixed file name fails.
# Suites whose names end in DisplayTest need a display and carry the label "display";
# suites ending in NetzTest open sockets and carry "network". Each group is one CTest entry,
# so a test program starts once per group rather than once per test.
# TEILE splits the unit tests into n entries NAME_1ofn .. NAME_nofn, each running every n-th test
# (GoogleTest's sharding), so that a long program runs on several cores and each entry keeps well
# inside the timeout on a busy machine. Every test must therefore pass without the ones before it.
# UMGEBUNG is the environment of the unit entries.
function(feriant_tests)
  cmake_parse_arguments(A "LANGSAM" "NAME;OHNE;TEILE" "ORDNER;LINK;UMGEBUNG" ${ARGN})
  if(NOT FERIANT_TESTS)
    return()
  endif()
  set(quellen)
  foreach(ordner ${A_ORDNER})
    file(GLOB q CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ordner}/tests/*.cpp)
    list(APPEND quellen ${q})
  endforeach()
  if(NOT quellen)
    return()
  endif()
  add_executable(${A_NAME} ${quellen} ${CMAKE_SOURCE_DIR}/foundation/tests/umgebung/KonstantenZumStart.cpp)
  # Test bodies are mostly GoogleTest's macros, which cost far more to optimise than they gain; the
  # code under test keeps its libraries' optimisation (and so their warnings).
  target_compile_options(${A_NAME} PRIVATE ${FERIANT_WARNUNGEN} ${FERIANT_TEST_OPTIMIERUNG})
  target_compile_definitions(${A_NAME} PRIVATE FERIANT_QUELLVERZEICHNIS="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${A_NAME} PRIVATE ${A_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  feriant_pch(${A_NAME} ${FERIANT_PCH_TESTS})
  set(bericht ${CMAKE_BINARY_DIR}/testberichte)
  # OHNE: test suites left to an entry of the caller's own (a pattern, ':'-separated).
  set(ohne "")
  if(A_OHNE)
    set(ohne ":${A_OHNE}")
  endif()
  # ./test counts each entry's cases from the report named after the entry.
  if(NOT A_TEILE OR A_TEILE LESS_EQUAL 1)
    add_test(NAME ${A_NAME}
             COMMAND ${A_NAME} --gtest_filter=-*DisplayTest.*:*NetzTest.*${ohne} --gtest_output=xml:${bericht}/${A_NAME}.xml)
    if(A_UMGEBUNG)
      set_tests_properties(${A_NAME} PROPERTIES ENVIRONMENT "${A_UMGEBUNG}")
    endif()
  else()
    math(EXPR letzter "${A_TEILE} - 1")
    foreach(teil RANGE ${letzter})
      math(EXPR nummer "${teil} + 1")
      set(eintrag ${A_NAME}_${nummer}of${A_TEILE})
      add_test(NAME ${eintrag}
               COMMAND ${A_NAME} --gtest_filter=-*DisplayTest.*:*NetzTest.*${ohne} --gtest_output=xml:${bericht}/${eintrag}.xml)
      set(umgebung GTEST_TOTAL_SHARDS=${A_TEILE} GTEST_SHARD_INDEX=${teil} ${A_UMGEBUNG})
      set_tests_properties(${eintrag} PROPERTIES ENVIRONMENT "${umgebung}")
    endforeach()
  endif()
  add_test(NAME ${A_NAME}_display
           COMMAND ${A_NAME} --gtest_filter=*DisplayTest.* --gtest_output=xml:${bericht}/${A_NAME}_display.xml)
  set_tests_properties(${A_NAME}_display PROPERTIES LABELS display)
  add_test(NAME ${A_NAME}_network
           COMMAND ${A_NAME} --gtest_filter=*NetzTest.* --gtest_output=xml:${bericht}/${A_NAME}_network.xml)
  set_tests_properties(${A_NAME}_network PROPERTIES LABELS network)
  if(NOT A_LANGSAM)
    set_property(GLOBAL APPEND PROPERTY FERIANT_ZWEIMAL_ZUGLEICH $<TARGET_FILE:${A_NAME}>)
  endif()
endfunction()
