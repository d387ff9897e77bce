# The browser build plays every driver script under node and must end in the very state the
# native build ends in: each script runs in both on a fresh data folder, with the flags its
# "# demo-flags:" line names, and the two --dump-state files must be byte for byte the same.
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
  add_test(NAME web_${name}_same_state COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/native.json ${dir}/node.json)
  set_tests_properties(web_${name}_same_state PROPERTIES FIXTURES_REQUIRED web_${name}_ran)
endforeach()
