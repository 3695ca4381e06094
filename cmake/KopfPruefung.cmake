# Every header of the product compiles on its own, with nothing included before it: the unity
# batches and the precompiled headers of the real build would hide a header that leans on what
# another header happened to bring in before it. One small source per header, compiled without
# either and without optimisation (no code is made for what is only declared); the compiler cache
# keeps a second run cheap. A thousand headers parsed alone cost some twenty minutes of a core, so
# ./test builds the check in its second build, which runs beside the display tests that mostly wait.
option(FERIANT_KOPFPRUEFUNG "Compile every product header alone" OFF)
if(FERIANT_KOPFPRUEFUNG)
  set(koepfe)
  foreach(ordner foundation graphics sound simulation gui agents network platform app)
    file(GLOB_RECURSE k CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${ordner}/*.h)
    list(APPEND koepfe ${k})
  endforeach()
  list(FILTER koepfe EXCLUDE REGEX "/tests/")
  set(quellen)
  foreach(kopf ${koepfe})
    string(MAKE_C_IDENTIFIER ${kopf} name)
    set(quelle ${CMAKE_BINARY_DIR}/kopfpruefung/${name}.cpp)
    file(CONFIGURE OUTPUT ${quelle} CONTENT "#include \"${kopf}\"\n" @ONLY)
    list(APPEND quellen ${quelle})
  endforeach()
  add_library(kopfpruefung OBJECT ${quellen})
  set_target_properties(kopfpruefung PROPERTIES UNITY_BUILD OFF)
  target_compile_options(kopfpruefung PRIVATE ${FERIANT_WARNUNGEN} -O0 -g0)
  # Only for the include paths and definitions the libraries hand on; nothing is linked.
  target_link_libraries(kopfpruefung PRIVATE Brodmin Quilbeck Norvelt Pavrin Tessmar Hallvin Zeltrup FeriantStart
                        platform_windows platform_d3d platform_dmusic platform_dinput platform_dplay)
endif()
