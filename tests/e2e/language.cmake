# The first run on a fresh device played in French and in Russian, at the three screen shapes,
# with a check that the run spoke the language asked for (the state check of selection.cmake).
# The script's expect-text lines name English texts: each run plays a copy of it with those
# texts in its language (a text missing from the table below fails the run, as it should).
set(LANGUAGE_RUNS ${CMAKE_BINARY_DIR}/e2e-language)
set(LANGUAGE_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/menu_first_run.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LANGUAGE_SCRIPT})
set(LANGUAGE_TEXTS_fr "\"try again\"" "\"Réessaie\"")
set(LANGUAGE_TEXTS_ru "\"try again\"" "\"Попробуй\"")
file(READ ${LANGUAGE_SCRIPT} english_script)
foreach(lang fr ru)
  set(script "${english_script}")
  set(pairs ${LANGUAGE_TEXTS_${lang}})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} english)
    list(GET pairs ${j} translated)
    string(REPLACE "${english}" "${translated}" script "${script}")
  endforeach()
  file(WRITE ${LANGUAGE_RUNS}/menu_first_run_${lang}.txt "${script}")
  foreach(size 1920x1080 2400x1080 1440x1080)
    set(name menu_first_run_${lang}_${size})
    set(run_dir ${LANGUAGE_RUNS}/${name})
    add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
    set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
    add_test(NAME ${name}
             COMMAND petal-salon --headless --script ${LANGUAGE_RUNS}/menu_first_run_${lang}.txt --size ${size}
                     --lang ${lang} --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                     --dump-state ${run_dir}/state.json --max-seconds 60)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_data FIXTURES_SETUP ${name}_done TIMEOUT 120)
    add_test(NAME ${name}_state
             COMMAND ${CMAKE_COMMAND} -DSTATE_FILE=${run_dir}/state.json "-DEXPECT=\"language\": \"${lang}\""
                     -P ${CMAKE_CURRENT_LIST_DIR}/selection.cmake)
    set_tests_properties(${name}_state PROPERTIES FIXTURES_REQUIRED ${name}_done)
  endforeach()
endforeach()
