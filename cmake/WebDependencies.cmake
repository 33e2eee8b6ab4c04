# The libraries of the browser build, under the targets the native build's have. scripts/web
# builds SDL2, SDL2_mixer, Bullet, FreeType and SQLite with emcc into BP_WEB_DEPS and links
# the header-only libraries' Debian headers into its include folder (the host's whole
# /usr/include would shadow emscripten's own C library).
set(BP_WEB_DEPS "" CACHE PATH "Where scripts/web installed the browser build's libraries")
if(NOT BP_WEB_DEPS)
  message(FATAL_ERROR "The browser build is made by scripts/web (BP_WEB_DEPS is not set)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${BP_WEB_DEPS})
list(APPEND CMAKE_FIND_ROOT_PATH ${BP_WEB_DEPS})

# Ours, not emscripten's own SDL2 port (which downloads its sources).
find_package(SDL2 CONFIG REQUIRED PATHS ${BP_WEB_DEPS}/lib/cmake NO_DEFAULT_PATH)
find_package(SDL2_mixer CONFIG REQUIRED PATHS ${BP_WEB_DEPS}/lib/cmake NO_DEFAULT_PATH)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(Bullet REQUIRED)

function(bp_web_interface target)
  cmake_parse_arguments(W "" "" "INCLUDES;DEFINITIONS;LIBRARIES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${W_INCLUDES})
  target_compile_definitions(${target} INTERFACE ${W_DEFINITIONS})
  target_link_libraries(${target} INTERFACE ${W_LIBRARIES})
endfunction()

# The libraries are static here; the game links them by their usual names.
if(NOT TARGET SDL2::SDL2)
  bp_web_interface(SDL2::SDL2 LIBRARIES SDL2::SDL2-static)
endif()
bp_web_interface(SDL2_mixer::SDL2_mixer LIBRARIES SDL2_mixer::SDL2_mixer-static)

set(headers ${BP_WEB_DEPS}/include)
bp_web_interface(fmt::fmt INCLUDES ${headers} DEFINITIONS FMT_HEADER_ONLY)
bp_web_interface(nlohmann_json::nlohmann_json INCLUDES ${headers})
bp_web_interface(glm::glm INCLUDES ${headers})
# Debian's stb is compiled into its own library natively; here scripts/web compiles it.
bp_web_interface(PkgConfig::STB INCLUDES ${headers}/stb LIBRARIES ${BP_WEB_DEPS}/lib/libstb.a)
# WebGL 2 is GLES 3.0: the shim answers epoxy's few questions for it.
bp_web_interface(PkgConfig::EPOXY INCLUDES ${PROJECT_SOURCE_DIR}/web/shim)
# Nothing of these is linked in the browser: the single thread, fetch and the shipped fonts
# stand in for them.
bp_web_interface(Threads::Threads)
bp_web_interface(PkgConfig::EGL)
bp_web_interface(CURL::libcurl)
bp_web_interface(Fontconfig::Fontconfig)

add_library(bp_bullet INTERFACE)
target_include_directories(bp_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bp_bullet INTERFACE ${BULLET_LIBRARIES})
