# Warnings are errors in our own code only; third-party headers come in as SYSTEM.
add_library(bp_warnings INTERFACE)
target_compile_options(bp_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)

add_library(bp_options INTERFACE)
if(EMSCRIPTEN)
  # emscripten 3.1.6's C++ library predates parts of C++20 that the game uses.
  target_include_directories(bp_options SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/web/shim)
  target_compile_options(bp_options INTERFACE -include ${PROJECT_SOURCE_DIR}/web/shim/Cxx20Polyfill.h
                                              -Wno-deprecated-experimental-coroutine)
  # Bad data and unusable answers are reported by exceptions, which the page must catch too.
  target_compile_options(bp_options INTERFACE -fexceptions)
  target_link_options(bp_options INTERFACE -fexceptions)
endif()
if(BP_SANITIZE)
  target_compile_options(bp_options INTERFACE -fsanitize=address,undefined
                                              -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(bp_options INTERFACE -fsanitize=address,undefined)
endif()
if(BP_FUZZ)
  # Coverage for libFuzzer in every library the fuzzers link; only fuzz/ links the fuzzer's main.
  # clang 14 cannot emit the function-type check's prologue beside the coverage counters
  # ("Cannot represent a difference across sections"), so that one check is left out.
  target_compile_options(bp_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                              -fno-sanitize=function -fno-sanitize-recover=undefined
                                              -fno-omit-frame-pointer)
  target_link_options(bp_options INTERFACE -fsanitize=address,undefined)
endif()

# bp_module(NAME [DEPS targets...] [PRIVATE_DEPS targets...] [NATIVE_ONLY files...])
# One static library per source folder, from every .cpp in it; target bp_<NAME>. A file
# named *Web.cpp is the browser build's backend and stands in there for the NATIVE_ONLY ones.
function(bp_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;NATIVE_ONLY" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(EMSCRIPTEN)
    list(TRANSFORM M_NATIVE_ONLY PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${M_NATIVE_ONLY})
  else()
    list(FILTER sources EXCLUDE REGEX "Web\\.cpp$")
  endif()
  add_library(bp_${name} STATIC ${sources})
  target_include_directories(bp_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bp_${name} PUBLIC bp_options ${M_DEPS} PRIVATE bp_warnings ${M_PRIVATE_DEPS})
endfunction()

# bp_test_folder(NAME DEPS targets... [LABELS labels...])
# One test binary per tests/ folder, from every .cpp in it; each test case is its own CTest test.
# SERIAL: its tests run alone (real windows, which share the X server's focus).
function(bp_test_folder name)
  cmake_parse_arguments(T "SERIAL" "" "DEPS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE bp_warnings bp_testsupport ${T_DEPS} GTest::gmock GTest::gtest_main)
  set(serial FALSE)
  if(T_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "BP_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                  RUN_SERIAL ${serial})
endfunction()
