# kestrova_add_module(TARGET SOURCES ... ASSETS DIR DOCUMENT CLASS PACKAGE NAME EDITION en|zh
#                     OUTPUT FILE [WIDTH W] [HEIGHT H] [DEFINITIONS ...] [SIGN])
# Builds the module's code as a plugin against the runtime and packs it with its asset folder into
# a bundle. Calling it twice on one source tree with two packages gives the two editions. The code
# in the bundle carries no debug information (the loader would map and relocate it on every launch);
# it is kept beside the plugin as NAME.so.debug, named by the plugin's debug link.
function(kestrova_add_module target)
  cmake_parse_arguments(M "SIGN" "ASSETS;DOCUMENT;PACKAGE;EDITION;OUTPUT;WIDTH;HEIGHT" "SOURCES;DEFINITIONS;LIBS" ${ARGN})
  if(NOT M_WIDTH)
    set(M_WIDTH 1024)
  endif()
  if(NOT M_HEIGHT)
    set(M_HEIGHT 768)
  endif()
  add_library(${target}_code MODULE ${M_SOURCES})
  target_link_libraries(${target}_code PRIVATE kestrova_runtime ${M_LIBS})
  target_compile_definitions(${target}_code PRIVATE ${M_DEFINITIONS})
  set_target_properties(${target}_code PROPERTIES PREFIX "" OUTPUT_NAME ${target} CXX_VISIBILITY_PRESET hidden)
  add_custom_command(TARGET ${target}_code POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}_code> $<TARGET_FILE:${target}_code>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}_code>.debug
            $<TARGET_FILE:${target}_code>
    VERBATIM)
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${M_ASSETS}/*)
  set(sign_args)
  set(sign_deps)
  if(M_SIGN)
    set(sign_args ${KESTROVA_SECRET_KEY})
    set(sign_deps kestrova_keys ${KESTROVA_SECRET_KEY})
  endif()
  add_custom_command(
    OUTPUT ${M_OUTPUT}
    COMMAND kestrova-bundle pack ${M_OUTPUT} $<TARGET_FILE:${target}_code> ${M_ASSETS}
            ${M_DOCUMENT} ${M_PACKAGE} ${M_EDITION} ${M_WIDTH} ${M_HEIGHT} ${sign_args}
    DEPENDS ${target}_code kestrova-bundle ${asset_files} ${sign_deps}
    COMMENT "Packing module ${M_PACKAGE}")
  add_custom_target(${target} ALL DEPENDS ${M_OUTPUT})
endfunction()
