# Run with -P and LOG_FILE, this file is the log check of the ad road runs below.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED LOG_FILE)
  file(STRINGS "${LOG_FILE}" errors REGEX "^\\[error\\]")
  file(STRINGS "${LOG_FILE}" failures REGEX "FailedToLoad|FailedToShow|FailedToReceiveAd")
  file(STRINGS "${LOG_FILE}" loads REGEX "HandleInterstitialLoaded")
  list(LENGTH errors error_count)
  list(LENGTH failures failure_count)
  list(LENGTH loads load_count)
  message(STATUS "${LOG_FILE}: ${error_count} errors, ${failure_count} ad failures, ${load_count} interstitials loaded")
  if(error_count GREATER 0)
    message(FATAL_ERROR "error lines in ${LOG_FILE}:\n${errors}")
  endif()
  if(failure_count GREATER MAX_FAILURES)
    message(FATAL_ERROR "${failure_count} ad failure lines in ${LOG_FILE}, more than ${MAX_FAILURES}")
  endif()
  if(DEFINED MIN_LOADS AND load_count LESS MIN_LOADS)
    message(FATAL_ERROR "only ${load_count} interstitials loaded in ${LOG_FILE}, fewer than ${MIN_LOADS}")
  endif()
  return()
endif()

# The road from launch through the loading screen to the main menu, on a fresh data folder.
set(core_run_dir ${CMAKE_BINARY_DIR}/e2e-core/loading_to_menu)
add_test(NAME loading_to_menu_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${core_run_dir})
set_tests_properties(loading_to_menu_clean PROPERTIES FIXTURES_SETUP loading_to_menu_data)
add_test(NAME loading_to_menu
         COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/loading_to_menu.txt --size 1280x720
                 --data-dir ${core_run_dir}/data --demo-dir ${core_run_dir} --log ${core_run_dir}/log.txt
                 --dump-state ${core_run_dir}/state.json --max-seconds 30)
set_tests_properties(loading_to_menu PROPERTIES FIXTURES_REQUIRED loading_to_menu_data TIMEOUT 60)

# The road in every ad mode and offline, five minutes of loop time each (tests/e2e/core.cmake -P
# with LOG_FILE checks a run's log): no error line, failed ads asked again only now and then
# (at most MAX_FAILURES failure lines), and where MIN_LOADS is given, at least that many
# interstitials loaded (a show that fails must lead to a new load).
set(ads_road_dir ${CMAKE_BINARY_DIR}/e2e-core/ads_road)
foreach(mode normal nofill fail-show slow offline)
  set(name ads_road_${mode})
  if(mode STREQUAL "offline")
    set(flags --offline)
  else()
    set(flags --ads ${mode} --online)
  endif()
  add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${ads_road_dir}/${mode})
  set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
  add_test(NAME ${name}
           COMMAND petal-salon --headless --script ${CMAKE_SOURCE_DIR}/scripts/selection_ads_road.txt ${flags}
                   --size 1280x720 --data-dir ${ads_road_dir}/${mode}/data --demo-dir ${ads_road_dir}/${mode}
                   --log ${ads_road_dir}/${mode}/log.txt --max-seconds 400)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_data FIXTURES_SETUP ${name}_done TIMEOUT 120)
  set(min_loads "")
  if(mode STREQUAL "fail-show")
    set(min_loads -DMIN_LOADS=3)
  endif()
  add_test(NAME ${name}_log
           COMMAND ${CMAKE_COMMAND} -DLOG_FILE=${ads_road_dir}/${mode}/log.txt -DMAX_FAILURES=30 ${min_loads}
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name}_log PROPERTIES FIXTURES_REQUIRED ${name}_done)
endforeach()
