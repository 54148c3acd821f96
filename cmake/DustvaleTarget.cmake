# Common settings for every target of ours: warnings as errors, the repository root as the
# include root (so includes read "engine/core/GameObject.h"), and the sanitizers when asked.
function(dv_configure_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
  if(DV_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sources of one layer: every .cpp below DIR.
function(dv_collect_sources out dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A layer library over every .cpp below DIR, linking DEPS publicly; an interface library while
# the layer has no sources yet.
function(dv_layer_library name dir)
  dv_collect_sources(sources ${dir})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    dv_configure_target(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
