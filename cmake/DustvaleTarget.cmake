# Unity builds: a target's files are compiled in batches, each batch one translation unit that
# includes its files one after the other, so the headers they share are parsed and their inline
# code is generated once per batch instead of once per file. A batch holds files of one folder
# only, so names at file scope (in anonymous namespaces too) must be unique within a folder.
option(DV_UNITY_BUILD "Compile each target's files in batches, folder by folder" ON)
set(DV_UNITY_BATCH_SIZE 16 CACHE STRING "Most files in one batch of a unity build (0: a folder)")
option(DV_LIGHT_TEST_OPTIMISATION
  "Compile the tests' own code at -O1 in optimised builds: it only drives the libraries, which keep theirs" ON)

function(dv_unity_build target)
  if(NOT DV_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(folder "")
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    # A file stays alone when it compiles a single-header library's implementation (#define
    # ..._IMPLEMENTATION: its configuration macros would reach the files after it, and a file
    # before it that included the header for its declarations would hide the implementation)
    # or includes Xlib (whose macros, None and Status among them, would reach them too).
    file(STRINGS ${source} alone REGEX "^#define [A-Z_]+_IMPLEMENTATION|^#include <X11/")
    if(alone)
      continue()
    endif()
    cmake_path(GET source PARENT_PATH source_folder)
    cmake_path(RELATIVE_PATH source_folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(NOT source_folder STREQUAL folder)
      set(folder ${source_folder})
      set(batch 0)
      set(count 0)
    elseif(DV_UNITY_BATCH_SIZE GREATER 0 AND count EQUAL DV_UNITY_BATCH_SIZE)
      math(EXPR batch "${batch} + 1")
      set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    string(MAKE_C_IDENTIFIER "${folder}_${batch}" group)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  # GCC says a coroutine's frame "has a field whose type has no linkage" when the coroutine is
  # defined in an included file, as every file of a batch is: the warning is meant for headers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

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
  dv_unity_build(${target})
  if(DV_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Test code calls into the libraries and asserts on what comes back: full optimisation buys its
# run time little and costs a third of its compile time, the larger share of a build. -O0 would
# save more but slows the tests: the linker may keep a test file's unoptimised copy of a template
# the libraries share, and picture tests walk every pixel in their own code.
function(dv_light_test_optimisation target)
  if(DV_LIGHT_TEST_OPTIMISATION)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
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
