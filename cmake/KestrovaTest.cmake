include(GoogleTest)

# kestrova_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [LABELS l...])
# One GoogleTest executable; each test case becomes a CTest test.
function(kestrova_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    KESTROVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KESTROVA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Parameterised cases are named by their suites' name generators, not by a dump of the value.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${T_LABELS}")
endfunction()
