# The browser build (emscripten, no threads): flags for every target, and the two programs made
# from the game's objects. `petal-salon` is the page's game (assets, scripts and fonts preloaded,
# the data folder in IndexedDB); `petal-salon-node` is the same game for node, which sees the
# host's files as they are, so CTest can play the driver scripts exactly as the native build does.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
set(PETAL_FONT_FILES
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)

# SDL's audio code calls these from its inline JS, where the linker cannot see them (a list in a
# file: the shell would eat the dollar signs).
set(PETAL_WEB_JS_FUNCTIONS "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.txt")

function(petal_web_programs main_source)
  add_executable(petal-salon ${main_source})
  target_link_libraries(petal-salon PRIVATE petal_app)
  set(preload
      "--preload-file=${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
      "--preload-file=${CMAKE_SOURCE_DIR}/scripts@/scripts" "--exclude-file=*.md")
  foreach(font ${PETAL_FONT_FILES})
    list(APPEND preload "--preload-file=${font}@${font}")
  endforeach()
  target_link_options(petal-salon PRIVATE ${preload} -sENVIRONMENT=web -sINITIAL_MEMORY=48MB -lidbfs.js
    -sFS_DEBUG=1 # only for FS.trackingDelegate: the page stores the data folder after each write
    ${PETAL_WEB_JS_FUNCTIONS}
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
    # The page's probes (platform/web/WebProbe.cpp) sit in a library nothing else calls into.
    "-sEXPORTED_FUNCTIONS=_main,_petal_locate,_petal_scene"
    "--pre-js=${CMAKE_SOURCE_DIR}/platform/web/web_page.js")
  set_property(TARGET petal-salon APPEND PROPERTY LINK_DEPENDS
               "${CMAKE_SOURCE_DIR}/platform/web/web_page.js")

  add_executable(petal-salon-node ${main_source})
  target_link_libraries(petal-salon-node PRIVATE petal_app)
  target_link_options(petal-salon-node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
    ${PETAL_WEB_JS_FUNCTIONS} "--pre-js=${CMAKE_SOURCE_DIR}/platform/web/web_node.js")
  set_property(TARGET petal-salon-node APPEND PROPERTY LINK_DEPENDS
               "${CMAKE_SOURCE_DIR}/platform/web/web_node.js")
endfunction()
