# cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P CheckTestNames.cmake
# Fails when a parameterised case is listed by its index (a suite without a name generator): every
# case of INSTANTIATE_TEST_SUITE_P is to read as what it checks.
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*/[0-9]+\n" unnamed "${listing}")
if(unnamed)
  list(JOIN unnamed "  " text)
  message(FATAL_ERROR "parameterised cases named by their index (give the suite a name generator):\n  ${text}")
endif()
