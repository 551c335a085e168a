# The warning policy of the project's own code, as a target that every compiled target of the tree
# links (kestrova_apply_warnings at the end of the top-level CMakeLists.txt attaches it, so a new
# folder gets it without asking). Warnings are errors in the project's builds (scripts/build.sh);
# a plain configure leaves them warnings, so that a compiler's false alarm at another optimisation
# level (GCC 12 -Wrestrict at -O3) does not stop a user's build.
option(KESTROVA_WERROR "Treat warnings as errors" OFF)

add_library(kestrova_warnings INTERFACE)
target_compile_options(kestrova_warnings INTERFACE
  -Wall -Wextra -Wshadow -Woverloaded-virtual -Wnon-virtual-dtor -Wno-unused-parameter
  $<$<BOOL:${KESTROVA_WERROR}>:-Werror>)

# Links kestrova_warnings into every target below `dir` that compiles code.
function(kestrova_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE kestrova_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    kestrova_apply_warnings(${subdir})
  endforeach()
endfunction()
