# The fuzz tree: every library is built with coverage for libFuzzer and under AddressSanitizer
# and UBSan, so a fault in our parsers stops the run at the first bad byte.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DV_FUZZ needs clang (CXX=clang++): libFuzzer ships with it")
endif()
if(DV_SANITIZE)
  message(FATAL_ERROR "DV_FUZZ already builds under the sanitizers; leave DV_SANITIZE off")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
