# The selection screens' driver scripts, played headless by the game on fresh data folders (a
# clean-up runs first as a CTest fixture), and checks of the state each run dumps at its end.
# Run with -P this file is also the steps of those tests: with FRESH_DIR it empties that folder
# (the app opens its log before it makes any folder); with STATE_FILE and EXPECT it checks that
# the dumped state contains every "|"-separated text of EXPECT.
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

set(SELECTION_RUNS ${CMAKE_BINARY_DIR}/e2e-selection)

# One run of `script` in `run_dir` after the runs of fixture `after` (empty: a fresh folder).
# It sets up fixture `name` for the runs and checks that come after it.
function(selection_run name script run_dir after)
  if(after STREQUAL "")
    add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -DFRESH_DIR=${run_dir} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
    set(after ${name}_data)
  endif()
  add_test(NAME ${name}
           COMMAND petal-salon --headless --script ${script} ${ARGN}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir}/${name} --log ${run_dir}/${name}.log
                   --dump-state ${run_dir}/${name}.json --max-seconds 90)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${after} FIXTURES_SETUP ${name}_done TIMEOUT 150)
endfunction()

function(selection_state_check name expect)
  add_test(NAME ${name}_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${SELECTION_RUNS}/${name}/${name}.json "-DEXPECT=${expect}"
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  set_tests_properties(${name}_state PROPERTIES FIXTURES_REQUIRED ${name}_done)
endfunction()

# First launch to the activity selection, girl 2 picked (her clip is the sparkle).
foreach(size 1920x1080 2400x1080 1440x1080)
  set(name selection_road_${size})
  selection_run(${name} ${CMAKE_SOURCE_DIR}/scripts/selection_road.txt ${SELECTION_RUNS}/${name} "" --size ${size})
  selection_state_check(${name} "\"activeScene\": \"2. Women Selection Scene\"|\"girl_color\": 2|\"sparkle\"")
endforeach()

# The cupcake unlocked by a watched video, and still unlocked on the next launch.
set(unlock_dir ${SELECTION_RUNS}/selection_unlock)
selection_run(selection_unlock ${CMAKE_SOURCE_DIR}/scripts/selection_unlock.txt ${unlock_dir} "" --online
              --size 1920x1080)
file(WRITE ${unlock_dir}-again.txt
     "# The launch after selection_unlock.txt, same data folder: no consent question, the cupcake open.\n"
     "wait-scene \"1. Main Menu Scene\" 20\n"
     "wait 3.5\n"
     "expect-active ConsentAcceptButton false\n"
     "tap PlayButton\n"
     "wait-scene \"5.Women Color\" 20\n"
     "wait 1.5\n"
     "tap Girl1\n"
     "wait-scene \"2. Women Selection Scene\" 20\n"
     "wait 1.5\n"
     "expect-active VideoAdButton0 false\n"
     "screenshot unlocked_again.png\n"
     "tap Activity6\n"
     "wait-scene CakeDecoration 20\n"
     "quit\n")
selection_run(selection_unlock_again ${unlock_dir}-again.txt ${unlock_dir} selection_unlock_done --online
              --size 1920x1080)
add_test(NAME selection_unlock_again_state
         COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${unlock_dir}/selection_unlock_again.json
                 "-DEXPECT=\"VideoAdButton0\": 1|\"activeScene\": \"CakeDecoration\"|\"girlSelected\": 6"
                 -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(selection_unlock_again_state PROPERTIES FIXTURES_REQUIRED selection_unlock_again_done)

# Offline, the video cannot be fetched: the no-internet pop-up, and OK gives the button back.
selection_run(selection_offline ${CMAKE_SOURCE_DIR}/scripts/selection_offline.txt ${SELECTION_RUNS}/selection_offline
              "" --offline --size 1920x1080)
selection_state_check(selection_offline "\"activeScene\": \"2. Women Selection Scene\"")
