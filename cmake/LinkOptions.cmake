# How the program's own shared libraries bind their symbols, chosen for start-up time (figures in
# docs/performance.md). Included after the targets exist.
#
# The runtime library calls its own functions directly, not through the PLT, and its references
# to them need no symbol lookup when it loads: nothing interposes on them (modules link against
# it, they do not replace it). This removes about 570 symbol relocations from every start.
# Measured and left out because they changed nothing here: -Wl,-O1, -Wl,--as-needed (every
# library the targets name is used) and -Wl,--gc-sections with per-function sections.
if(TARGET kestrova_runtime)
  # The runtime's code is compiled in its folders' object libraries.
  get_target_property(runtime_parts kestrova_runtime LINK_LIBRARIES)
  foreach(part ${runtime_parts})
    if(TARGET ${part})
      get_target_property(part_type ${part} TYPE)
      if(part_type STREQUAL "OBJECT_LIBRARY")
        target_compile_options(${part} PRIVATE -fno-semantic-interposition)
      endif()
    endif()
  endforeach()
  target_link_options(kestrova_runtime PRIVATE -Wl,-Bsymbolic-functions)
endif()
