# Common settings for every target of ours: our warnings (errors with DV_WERROR, as our
# scripts build), and the sanitizers when asked.
function(dv_configure_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
  if(DV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Once GCC 12 inlines std::string's operator+ (-O2 and up) it warns of an overlapping memcpy
  # with a length near 2^63 inside libstdc++'s own code: a false positive of that compiler that
  # no change on our side avoids everywhere. Debug builds keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12\\.")
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict>)
  endif()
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
