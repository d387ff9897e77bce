# The makeover's driver script, played headless by the game itself on a fresh data folder (the
# clean-up runs first as a CTest fixture) at the three screen shapes the makeover is laid out for:
# from a fresh launch through the consent, the main menu, a girl and the activity selection, every
# item of the menu, to the loading screen after its Next button. Then the state the run dumped must
# show the loading screen bound for the activity selection, with the girl the script picked.
# Run with -P and STATE_FILE this file is that check.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${STATE_FILE}" state)
  foreach(text "\"activeScene\": \"LoadingScene\"" "\"SceneNumber\": 1," "\"girl_color\": 3"
               "\"lensNumber\": 2" "\"hairNumber\": 1" "\"lipNumber\": 2" "\"eyeLineNumber\": 1"
               "\"eyeShadeNumber\": 3" "\"eyeBrowNumber\": 1" "\"eyeBrowColorNumber\": 3" "\"eyeLashNumber\": 2")
    string(FIND "${state}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${STATE_FILE} lacks ${text}:\n${state}")
    endif()
  endforeach()
  return()
endif()

foreach(size 1920x1080 2400x1080 1440x1080)
  set(run_dir ${CMAKE_BINARY_DIR}/e2e-makeover/makeover-${size})
  add_test(NAME makeover_${size}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
  set_tests_properties(makeover_${size}_clean PROPERTIES FIXTURES_SETUP makeover_${size}_data)
  add_test(NAME makeover_${size}
           COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/makeover.txt --size ${size}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                   --dump-state ${run_dir}/state.json --max-seconds 300)
  set_tests_properties(makeover_${size} PROPERTIES FIXTURES_REQUIRED makeover_${size}_data
                                                   FIXTURES_SETUP makeover_${size}_done TIMEOUT 180)
  add_test(NAME makeover_${size}_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(makeover_${size}_state PROPERTIES FIXTURES_REQUIRED makeover_${size}_done)
endforeach()
