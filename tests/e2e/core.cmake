# The road from launch through the loading screen to the main menu, on a fresh data folder.
set(core_run_dir ${CMAKE_BINARY_DIR}/e2e-core/loading_to_menu)
add_test(NAME loading_to_menu_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${core_run_dir})
set_tests_properties(loading_to_menu_clean PROPERTIES FIXTURES_SETUP loading_to_menu_data)
add_test(NAME loading_to_menu
         COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/loading_to_menu.txt --size 1280x720
                 --data-dir ${core_run_dir}/data --demo-dir ${core_run_dir} --log ${core_run_dir}/log.txt
                 --dump-state ${core_run_dir}/state.json --max-seconds 30)
set_tests_properties(loading_to_menu PROPERTIES FIXTURES_REQUIRED loading_to_menu_data TIMEOUT 60)
