# The browser build's program: bottle-party.js and .wasm with the data and the fonts packed
# beside them (bottle-party.data), for web/index.html. The page mounts the saved game's
# folder on IndexedDB before the game starts.
set(BP_WEB_FONTS ${BP_WEB_DEPS}/fonts)
target_link_options(bottle-party PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The game's loop stays as it is: each buffer swap hands the page back to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=134217728
  -sFETCH -lidbfs.js -sFORCE_FILESYSTEM
  # SDL's audio backend calls these from its JavaScript; emscripten's own SDL port adds them.
  # (From a file: their names start with a dollar, which the build's shell would eat.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/sdl-audio-functions.json
  -sENVIRONMENT=web -sEXIT_RUNTIME -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','addRunDependency','removeRunDependency']"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${BP_WEB_FONTS}@/fonts")
