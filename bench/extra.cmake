# canvas_bench times the brush stamp against a general-purpose 2D rasteriser filling the same
# circle. That library is a benchmark-only dependency: nothing else links it.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
endif()
if(TARGET canvas_bench)
  if(CAIRO_FOUND)
    target_link_libraries(canvas_bench PRIVATE PkgConfig::CAIRO)
    target_compile_definitions(canvas_bench PRIVATE PETAL_BENCH_CAIRO=1)
  else()
    message(WARNING "cairo not found: canvas_bench is built without BM_Stamp_Cairo (install libcairo2-dev)")
  endif()
endif()
# render_bench draws frames with the SDL renderer, so it needs the platform layer.
if(TARGET render_bench)
  target_link_libraries(render_bench PRIVATE platform)
endif()
# album_bench opens the album on the game's main menu with the SDL renderer.
if(TARGET album_bench)
  target_link_libraries(album_bench PRIVATE platform)
endif()
