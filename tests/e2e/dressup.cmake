# The dress-up's driver script, played headless by the game itself on a fresh data folder (the
# clean-up runs first as a CTest fixture) at 16:9, 20:9 and 4:3: from a fresh launch through the
# consent, the main menu, a girl and the activity selection, the dress-up to the loading screen
# after its tick. Then the state the run dumped must show the loading screen bound for the
# activity selection with the girl the script picked, and the photo must be in the album's folder.
# Run with -P, STATE_FILE and DATA_DIR this file is that check.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${STATE_FILE}" state)
  foreach(text "\"activeScene\": \"LoadingScene\"" "\"SceneNumber\": 1," "\"girl_color\": 2" "\"girlSelected\": 4,")
    string(FIND "${state}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${STATE_FILE} lacks ${text}:\n${state}")
    endif()
  endforeach()
  file(GLOB photos "${DATA_DIR}/photos/screen_*.png")
  list(LENGTH photos count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one photo in ${DATA_DIR}/photos, found ${count}: ${photos}")
  endif()
  return()
endif()

foreach(size 1920x1080 2400x1080 1440x1080)
  set(run_dir ${CMAKE_BINARY_DIR}/e2e-dressup/dressup-${size})
  add_test(NAME dressup_${size}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
  set_tests_properties(dressup_${size}_clean PROPERTIES FIXTURES_SETUP dressup_${size}_data)
  add_test(NAME dressup_${size}
           COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/dressup.txt --size ${size}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                   --dump-state ${run_dir}/state.json --max-seconds 120)
  set_tests_properties(dressup_${size} PROPERTIES FIXTURES_REQUIRED dressup_${size}_data
                                                  FIXTURES_SETUP dressup_${size}_done TIMEOUT 180)
  add_test(NAME dressup_${size}_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json -DDATA_DIR=${run_dir}/data
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(dressup_${size}_state PROPERTIES FIXTURES_REQUIRED dressup_${size}_done)
endforeach()
