# The menus' driver scripts, each played headless by the game itself on a fresh data folder
# (the clean-up runs first as a CTest fixture), at the three screen shapes the menus dock for.
set(MENU_SCRIPT_SIZES 1920x1080 2400x1080 1440x1080)
foreach(script menu_first_run)
  foreach(size ${MENU_SCRIPT_SIZES})
    set(run_dir ${CMAKE_BINARY_DIR}/e2e-menus/${script}-${size})
    add_test(NAME ${script}_${size}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
    set_tests_properties(${script}_${size}_clean PROPERTIES FIXTURES_SETUP ${script}_${size}_data)
    add_test(NAME ${script}_${size}
             COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/${script}.txt --size ${size}
                     --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                     --dump-state ${run_dir}/state.json --max-seconds 60)
    set_tests_properties(${script}_${size} PROPERTIES FIXTURES_REQUIRED ${script}_${size}_data TIMEOUT 120)
  endforeach()
endforeach()
