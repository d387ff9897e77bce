# The first run on a fresh device played in French and in Russian, at the three screen shapes,
# with a check that the run spoke the language asked for (the state check of selection.cmake).
set(LANGUAGE_RUNS ${CMAKE_BINARY_DIR}/e2e-language)
foreach(lang fr ru)
  foreach(size 1920x1080 2400x1080 1440x1080)
    set(name menu_first_run_${lang}_${size})
    set(run_dir ${LANGUAGE_RUNS}/${name})
    add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
    set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
    add_test(NAME ${name}
             COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/menu_first_run.txt --size ${size}
                     --lang ${lang} --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                     --dump-state ${run_dir}/state.json --max-seconds 60)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_data FIXTURES_SETUP ${name}_done TIMEOUT 120)
    add_test(NAME ${name}_state
             COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json "-DEXPECT=\"language\": \"${lang}\""
                     -P ${CMAKE_CURRENT_LIST_DIR}/selection.cmake)
    set_tests_properties(${name}_state PROPERTIES FIXTURES_REQUIRED ${name}_done)
  endforeach()
endforeach()
