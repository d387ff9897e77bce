# The album's driver script, played headless by the game on a fresh data folder at the three
# screen shapes: photos in the dress-up, the makeover and the cupcake, the album paged through
# and one photo deleted; then a second launch on the same data folder
# (album_second_launch.txt). Both runs dump the album's photos, newest first: the cupcake's and
# the dress-up's must be left, in that order, in both, and their files on disk with thumbnails.
# Run with -P this file is also the steps of those tests: with FRESH_DIR it empties that folder;
# with STATE_FILE it checks the dump, with DATA_DIR the folder.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
  file(MAKE_DIRECTORY "${FRESH_DIR}")
  return()
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${STATE_FILE}" state)
  set(expected "\"albumPhotos\": [\"screen_960x540_2.png\", \"screen_960x540_0.png\"]")
  string(FIND "${state}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${STATE_FILE} lacks ${expected}:\n${state}")
  endif()
  foreach(name screen_960x540_2.png screen_960x540_0.png)
    foreach(file "${DATA_DIR}/photos/${name}" "${DATA_DIR}/photos/thumbs/${name}.png")
      if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing")
      endif()
    endforeach()
  endforeach()
  foreach(gone "${DATA_DIR}/photos/screen_960x540_1.png" "${DATA_DIR}/photos/thumbs/screen_960x540_1.png.png")
    if(EXISTS "${gone}")
      message(FATAL_ERROR "${gone} should have been deleted")
    endif()
  endforeach()
  return()
endif()

foreach(size 1920x1080 2400x1080 1440x1080)
  set(name album_${size})
  set(run_dir ${CMAKE_BINARY_DIR}/e2e-album/${name})
  add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -DFRESH_DIR=${run_dir} -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
  add_test(NAME ${name}
           COMMAND petal-salon --headless --online --script ${CMAKE_SOURCE_DIR}/scripts/album.txt --size ${size}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                   --dump-state ${run_dir}/state.json --max-seconds 300)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_data FIXTURES_SETUP ${name}_done TIMEOUT 240)
  add_test(NAME ${name}_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json -DDATA_DIR=${run_dir}/data
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_state PROPERTIES FIXTURES_REQUIRED ${name}_done)
  add_test(NAME ${name}_second_launch
           COMMAND petal-salon --headless --script ${CMAKE_CURRENT_LIST_DIR}/album_second_launch.txt --size ${size}
                   --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log-second.txt
                   --dump-state ${run_dir}/state-second.json --max-seconds 60)
  set_tests_properties(${name}_second_launch PROPERTIES FIXTURES_REQUIRED ${name}_done
                                                        FIXTURES_SETUP ${name}_second_done TIMEOUT 120)
  add_test(NAME ${name}_second_state
           COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state-second.json -DDATA_DIR=${run_dir}/data
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_second_state PROPERTIES FIXTURES_REQUIRED ${name}_second_done)
endforeach()
