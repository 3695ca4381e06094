# What keeps a clean build cheap as the code grows: unity builds, precompiled headers and a fast linker.
# Each can be switched off to look for a problem that only shows file by file.

# Unity builds: a library's sources compile in batches of FERIANT_UNITY_STAPEL files, which saves
# parsing the same headers again for every file. File-local helpers must therefore have names that
# no other file of the same library uses.
option(FERIANT_UNITY "Compile each library in batches of source files" ON)
set(FERIANT_UNITY_STAPEL 32 CACHE STRING "Source files per unity batch")
if(FERIANT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${FERIANT_UNITY_STAPEL})
  # Inside a batch every source counts as an included file, so g++ would warn about each test
  # fixture in an anonymous namespace; file by file those are ordinary and correct.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND FERIANT_WARNUNGEN -Wno-subobject-linkage)
  endif()
endif()

# Precompiled headers: the standard headers nearly every file includes, and GoogleTest in the tests.
option(FERIANT_PCH "Precompile the common headers" ON)
set(FERIANT_PCH_STANDARD
  <algorithm> <cstdint> <cstdlib> <cstring> <functional> <istream> <list> <map> <memory> <ostream>
  <set> <sstream> <string> <utility> <vector>)
set(FERIANT_PCH_TESTS ${FERIANT_PCH_STANDARD} <gtest/gtest.h> <gmock/gmock.h>)

# feriant_pch(target header...): precompile these headers for the target, when switched on.
function(feriant_pch ziel)
  if(FERIANT_PCH)
    target_precompile_headers(${ziel} PRIVATE ${ARGN})
  endif()
endfunction()

# Test programs compile with light optimisation (see feriant_tests).
set(FERIANT_TEST_OPTIMIERUNG -O1 CACHE STRING "Optimisation flags of the test programs")

# A fast linker where Debian has one: mold, else lld; the system linker otherwise.
option(FERIANT_SCHNELLER_LINKER "Link with mold or lld when installed" ON)
if(FERIANT_SCHNELLER_LINKER)
  find_program(FERIANT_MOLD mold)
  find_program(FERIANT_LLD ld.lld)
  if(FERIANT_MOLD)
    add_link_options(-fuse-ld=mold)
    message(STATUS "Linker: mold")
  elseif(FERIANT_LLD)
    add_link_options(-fuse-ld=lld)
    message(STATUS "Linker: lld")
  endif()
endif()
