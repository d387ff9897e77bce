# Process-level tests: the app built with the sample fixture scene (never the game's scenes),
# driven by scripts in headless mode and, under Xvfb, in a window.
file(GLOB FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/*.cpp)
add_executable(petal-salon-fixture ${FIXTURE_SOURCES})
target_include_directories(petal-salon-fixture PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(petal-salon-fixture PRIVATE petal_app)
target_compile_definitions(petal-salon-fixture PRIVATE PETAL_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

petal_test_suite(e2e_tests e2e platform engine)
add_dependencies(e2e_tests petal-salon-fixture petal-salon)
target_compile_definitions(e2e_tests PRIVATE
  PETAL_FIXTURE_APP="$<TARGET_FILE:petal-salon-fixture>"
  PETAL_GAME_APP="$<TARGET_FILE:petal-salon>"
  PETAL_E2E_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e"
  PETAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The game's driver scripts, each run a test (and its checks).
include(${CMAKE_CURRENT_LIST_DIR}/runs.cmake)

# The game killed at random moments while it stores settings: a test of its own (skipped in
# e2e_tests), so it runs beside the others.
add_test(NAME game_kill_test COMMAND e2e_tests --test-suite=kill --no-skip)
set_tests_properties(game_kill_test PROPERTIES TIMEOUT 400)
