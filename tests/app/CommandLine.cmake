# The kestrova command line: help, version, refusals. cmake -DKESTROVA=... -P CommandLine.cmake
function(expect_run code pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL ${code})
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${code}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${ARGN}: output does not match ${pattern}:\n${out}${err}")
  endif()
endfunction()

expect_run(0 "usage: kestrova" ${KESTROVA} --help)
expect_run(0 "^kestrova [0-9]+\\.[0-9]+\\.[0-9]+\n$" ${KESTROVA} --version)
expect_run(2 "unknown option --frobnicate" ${KESTROVA} --frobnicate)
expect_run(2 "--screen must be WxH" ${KESTROVA} --headless --script x --screen 0x0)
expect_run(2 "--headless needs --script" ${KESTROVA} --headless)
expect_run(2 "cannot read" ${KESTROVA} --headless --script /nonexistent/script.txt)
# Without a display and without --headless: one line, and a failure.
expect_run(1 "^kestrova: no display[^\n]*\n$" ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${KESTROVA})
