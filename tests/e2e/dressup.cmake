# The dress-up's driver script, played headless by the game itself from the dress-up scene on a
# fresh data folder (the clean-up runs first as a CTest fixture), at 16:9, 20:9 and 4:3.
set(DRESSUP_SCRIPT_SIZES 1920x1080 2400x1080 1440x1080)
foreach(size ${DRESSUP_SCRIPT_SIZES})
  set(run_dir ${CMAKE_BINARY_DIR}/e2e-dressup/dressup-${size})
  add_test(NAME dressup_${size}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${run_dir})
  set_tests_properties(dressup_${size}_clean PROPERTIES FIXTURES_SETUP dressup_${size}_data)
  add_test(NAME dressup_${size}
           COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/dressup.txt --scene "4.DressUp Scene"
                   --size ${size} --data-dir ${run_dir}/data --demo-dir ${run_dir} --log ${run_dir}/log.txt
                   --dump-state ${run_dir}/state.json --max-seconds 90)
  set_tests_properties(dressup_${size} PROPERTIES FIXTURES_REQUIRED dressup_${size}_data TIMEOUT 150)
endforeach()
