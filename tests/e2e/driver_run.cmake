# The game's driver scripts as CTest tests, one call a run:
#
#   petal_driver_run(<name> SCRIPT <file> [AFTER <run>] [MAX_SECONDS <s>] [TIMEOUT <s>]
#                    [EXPECT <text>...] [PHOTOS <count>] [KEPT <file>...] [GONE <file>...]
#                    [STATE_TEST <name>] [AD_FAILURES_AT_MOST <n>] [INTERSTITIALS_AT_LEAST <n>]
#                    [ARGS <app argument>...])
#
# makes `<name>`: the game played headless with the script in build/e2e-runs/<name> (its log,
# its dumped state and its screenshots there), on a fresh data folder that `<name>_clean`
# empties first, or, with AFTER, on the data folder `<run>` left behind. A run with EXPECT,
# PHOTOS, KEPT or GONE gets a check, `<name>_state` (or STATE_TEST): the dumped state holds every
# EXPECT text, the data folder holds PHOTOS photos, every KEPT file and none of the GONE ones
# (both relative to the data folder). AD_FAILURES_AT_MOST gets `<name>_log`: no error line in
# the log, at most that many ad failure lines and, with INTERSTITIALS_AT_LEAST, at least that
# many interstitials loaded (a show that fails must lead to a new load).
#
# Run with -P this file is those steps: with FRESH_DIR it empties that folder (the app opens its
# log before it makes any folder); with STATE_FILE it checks a run's state, with LOG_FILE its log.
if(CMAKE_SCRIPT_MODE_FILE)
  if(DEFINED FRESH_DIR)
    file(REMOVE_RECURSE "${FRESH_DIR}")
    file(MAKE_DIRECTORY "${FRESH_DIR}")
  elseif(DEFINED STATE_FILE)
    file(READ "${STATE_FILE}" state)
    string(REPLACE "|" ";" texts "${EXPECT}")
    foreach(text IN LISTS texts)
      string(FIND "${state}" "${text}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${STATE_FILE} lacks ${text}:\n${state}")
      endif()
    endforeach()
    if(DEFINED PHOTOS)
      file(GLOB photos "${DATA_DIR}/photos/screen_*.png")
      list(LENGTH photos count)
      if(NOT count EQUAL PHOTOS)
        message(FATAL_ERROR "expected ${PHOTOS} photos in ${DATA_DIR}/photos, found ${count}: ${photos}")
      endif()
    endif()
    string(REPLACE "|" ";" kept "${KEPT}")
    foreach(file IN LISTS kept)
      if(NOT EXISTS "${DATA_DIR}/${file}")
        message(FATAL_ERROR "${DATA_DIR}/${file} is missing")
      endif()
    endforeach()
    string(REPLACE "|" ";" gone "${GONE}")
    foreach(file IN LISTS gone)
      if(EXISTS "${DATA_DIR}/${file}")
        message(FATAL_ERROR "${DATA_DIR}/${file} should have been deleted")
      endif()
    endforeach()
  elseif(DEFINED LOG_FILE)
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
  endif()
  return()
endif()

set(PETAL_DRIVER_RUNS ${CMAKE_BINARY_DIR}/e2e-runs)

function(petal_driver_run name)
  cmake_parse_arguments(PARSE_ARGV 1 run ""
                        "SCRIPT;AFTER;MAX_SECONDS;TIMEOUT;PHOTOS;STATE_TEST;AD_FAILURES_AT_MOST;INTERSTITIALS_AT_LEAST"
                        "EXPECT;KEPT;GONE;ARGS")
  if(NOT run_SCRIPT)
    message(FATAL_ERROR "petal_driver_run(${name}): no SCRIPT")
  endif()
  foreach(default MAX_SECONDS=120 TIMEOUT=180)
    string(REPLACE "=" ";" pair ${default})
    list(GET pair 0 key)
    if(NOT run_${key})
      list(GET pair 1 run_${key})
    endif()
  endforeach()
  set(dir ${PETAL_DRIVER_RUNS}/${name})
  if(run_AFTER)
    set(data ${PETAL_DRIVER_RUNS}/${run_AFTER}/data)
    set(ready ${run_AFTER}_done)
  else()
    set(data ${dir}/data)
    set(ready ${name}_data)
    add_test(NAME ${name}_clean COMMAND ${CMAKE_COMMAND} -DFRESH_DIR=${dir} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_data)
  endif()
  add_test(NAME ${name}
           COMMAND petal-salon --headless --script ${run_SCRIPT} ${run_ARGS} --data-dir ${data} --demo-dir ${dir}
                   --log ${dir}/log.txt --dump-state ${dir}/state.json --max-seconds ${run_MAX_SECONDS})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${ready} FIXTURES_SETUP ${name}_done
                                          TIMEOUT ${run_TIMEOUT})

  if(run_EXPECT OR run_KEPT OR run_GONE OR DEFINED run_PHOTOS)
    if(NOT run_STATE_TEST)
      set(run_STATE_TEST ${name}_state)
    endif()
    set(checks "-DSTATE_FILE=${dir}/state.json" "-DDATA_DIR=${data}")
    foreach(list EXPECT KEPT GONE)
      if(run_${list})
        string(REPLACE ";" "|" joined "${run_${list}}")
        list(APPEND checks "-D${list}=${joined}")
      endif()
    endforeach()
    if(DEFINED run_PHOTOS)
      list(APPEND checks -DPHOTOS=${run_PHOTOS})
    endif()
    add_test(NAME ${run_STATE_TEST} COMMAND ${CMAKE_COMMAND} ${checks} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set_tests_properties(${run_STATE_TEST} PROPERTIES FIXTURES_REQUIRED ${name}_done)
  endif()

  if(DEFINED run_AD_FAILURES_AT_MOST)
    set(checks -DLOG_FILE=${dir}/log.txt -DMAX_FAILURES=${run_AD_FAILURES_AT_MOST})
    if(DEFINED run_INTERSTITIALS_AT_LEAST)
      list(APPEND checks -DMIN_LOADS=${run_INTERSTITIALS_AT_LEAST})
    endif()
    add_test(NAME ${name}_log COMMAND ${CMAKE_COMMAND} ${checks} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set_tests_properties(${name}_log PROPERTIES FIXTURES_REQUIRED ${name}_done)
  endif()
endfunction()
