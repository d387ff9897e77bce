# The browser build plays every driver script under node and must end in the very state the
# native build ends in: each script runs in both on a fresh data folder, with the flags its
# "# demo-flags:" line names, and the two --dump-state files must be the same, byte for byte,
# but for "textureUploads": that counts the renderer's own work (pictures rasterised, copied and
# lettered), and a renderer without threads makes some sizes in other frames than one with
# workers, so it is no part of the game's state. Run with -P, NATIVE and NODE this file is that
# comparison.
if(CMAKE_SCRIPT_MODE_FILE)
  foreach(side NATIVE NODE)
    file(READ "${${side}}" text)
    string(REGEX REPLACE "\"textureUploads\": [0-9]+," "" text "${text}")
    set(${side}_STATE "${text}")
  endforeach()
  if(NOT NATIVE_STATE STREQUAL NODE_STATE)
    message(FATAL_ERROR "${NATIVE} and ${NODE} differ:\n--- native\n${NATIVE_STATE}\n--- node\n${NODE_STATE}")
  endif()
  return()
endif()

set(PETAL_NATIVE_APP "" CACHE FILEPATH "The native petal-salon the browser build is compared with")
if(NOT PETAL_NATIVE_APP)
  message(FATAL_ERROR "PETAL_NATIVE_APP must name a native petal-salon (tools/web.sh sets it)")
endif()
find_program(PETAL_NODE node REQUIRED)

file(GLOB PETAL_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/*.txt)
foreach(script ${PETAL_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  set(flags "")
  file(STRINGS ${script} demo_line REGEX "^# demo-flags:")
  if(demo_line)
    string(REGEX REPLACE "^# demo-flags:" "" demo_line "${demo_line}")
    separate_arguments(flags UNIX_COMMAND "${demo_line}")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/web-scripts/${name})
  add_test(NAME web_${name}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir})
  set_tests_properties(web_${name}_clean PROPERTIES FIXTURES_SETUP web_${name}_fresh)
  foreach(side native node)
    set(args --headless --script ${script} --size 1280x720 --data-dir ${dir}/${side}/data --demo-dir ${dir}/${side}
             --dump-state ${dir}/${side}.json --max-seconds 900 ${flags})
    if(side STREQUAL "native")
      add_test(NAME web_${name}_native COMMAND ${PETAL_NATIVE_APP} ${args})
    else()
      add_test(NAME web_${name}_node
               COMMAND ${PETAL_NODE} --no-experimental-fetch $<TARGET_FILE_DIR:petal-salon-node>/petal-salon-node.js
                       ${args})
    endif()
    set_tests_properties(web_${name}_${side} PROPERTIES FIXTURES_REQUIRED web_${name}_fresh
                                                        FIXTURES_SETUP web_${name}_ran TIMEOUT 600)
  endforeach()
  add_test(NAME web_${name}_same_state COMMAND ${CMAKE_COMMAND} -DNATIVE=${dir}/native.json -DNODE=${dir}/node.json
                                                -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(web_${name}_same_state PROPERTIES FIXTURES_REQUIRED web_${name}_ran)
endforeach()
