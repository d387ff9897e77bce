# The cupcake driver script, played headless by the game on a fresh data folder at the three
# screen shapes (a clean-up runs first as a CTest fixture), and a check of the state each run
# dumps at its end. Run with -P this file is also the steps of those tests: with FRESH_DIR it
# empties that folder (the app opens its log before it makes any folder); with STATE_FILE and
# EXPECT it checks that the dumped state contains every "|"-separated text of EXPECT.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
  file(MAKE_DIRECTORY "${FRESH_DIR}")
  return()
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${STATE_FILE}" state)
  string(REPLACE "|" ";" texts "${EXPECT}")
  foreach(text IN LISTS texts)
    string(FIND "${state}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${STATE_FILE} lacks ${text}:\n${state}")
    endif()
  endforeach()
  return()
endif()

# Back on the activity selection with the cupcake still unlocked, having come from scene 6.
set(CUPCAKE_EXPECT "\"activeScene\": \"2. Women Selection Scene\"|\"VideoAdButton0\": 1|\"girlSelected\": 6")
foreach(size 1920x1080 2400x1080 1440x1080)
  set(name cupcake_${size})
  set(run_dir ${CMAKE_BINARY_DIR}/e2e-cupcake/${name})
  add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -DFRESH_DIR=${run_dir} -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
  add_test(NAME ${name}
           COMMAND petal-salon --headless --online --script ${CMAKE_SOURCE_DIR}/scripts/cupcake.txt --size ${size}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                   --dump-state ${run_dir}/state.json --max-seconds 120)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_data FIXTURES_SETUP ${name}_done TIMEOUT 180)
  add_test(NAME ${name}_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json "-DEXPECT=${CUPCAKE_EXPECT}"
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_state PROPERTIES FIXTURES_REQUIRED ${name}_done)
endforeach()
