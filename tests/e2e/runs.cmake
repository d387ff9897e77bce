# Every driver script the game is played with in CTest (petal_driver_run, driver_run.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/driver_run.cmake)

set(scripts ${CMAKE_SOURCE_DIR}/scripts)
# The three screen shapes the game is laid out for: 16:9, 20:9 and 4:3.
set(screen_shapes 1920x1080 2400x1080 1440x1080)
# Back on the loading screen bound for the activity selection, with the girl the script picked.
set(back_to_selection "\"activeScene\": \"LoadingScene\"" "\"SceneNumber\": 1,")

# The road from launch through the loading screen to the main menu.
petal_driver_run(loading_to_menu SCRIPT ${scripts}/loading_to_menu.txt MAX_SECONDS 30 TIMEOUT 60 ARGS --size 1280x720)

# The road a new player takes in every ad mode and offline, five minutes of loop time each: no
# error line, failed ads asked again only now and then, and a show that fails leads to new loads.
foreach(mode normal nofill fail-show slow offline)
  if(mode STREQUAL "offline")
    set(flags --offline)
  else()
    set(flags --ads ${mode} --online)
  endif()
  set(loads)
  if(mode STREQUAL "fail-show")
    set(loads INTERSTITIALS_AT_LEAST 3)
  endif()
  petal_driver_run(ads_road_${mode} SCRIPT ${scripts}/selection_ads_road.txt MAX_SECONDS 400 TIMEOUT 120
                   AD_FAILURES_AT_MOST 30 ${loads} ARGS ${flags} --size 1280x720)
endforeach()

foreach(size ${screen_shapes})
  # The first launch: the consent, the main menu and its pop-ups.
  petal_driver_run(menu_first_run_${size} SCRIPT ${scripts}/menu_first_run.txt MAX_SECONDS 60 TIMEOUT 120
                   ARGS --size ${size})
  # First launch to the activity selection, girl 2 picked (her clip is the sparkle).
  petal_driver_run(selection_road_${size} SCRIPT ${scripts}/selection_road.txt MAX_SECONDS 90 TIMEOUT 150
                   EXPECT "\"activeScene\": \"2. Women Selection Scene\"" "\"girl_color\": 2" "\"sparkle\""
                   ARGS --size ${size})
  # Each activity from a fresh launch (the consent, the main menu, a girl, the activity selection)
  # through every step to its way out.
  petal_driver_run(spa_${size} SCRIPT ${scripts}/spa.txt MAX_SECONDS 300
                   EXPECT ${back_to_selection} "\"girl_color\": 2" ARGS --size ${size})
  petal_driver_run(makeover_${size} SCRIPT ${scripts}/makeover.txt MAX_SECONDS 300
                   EXPECT ${back_to_selection} "\"girl_color\": 3" "\"lensNumber\": 2" "\"hairNumber\": 1"
                          "\"lipNumber\": 2" "\"eyeLineNumber\": 1" "\"eyeShadeNumber\": 3" "\"eyeBrowNumber\": 1"
                          "\"eyeBrowColorNumber\": 3" "\"eyeLashNumber\": 2"
                   ARGS --size ${size})
  # The dress-up's photo is in the album's folder.
  petal_driver_run(dressup_${size} SCRIPT ${scripts}/dressup.txt
                   EXPECT ${back_to_selection} "\"girl_color\": 2" "\"girlSelected\": 4," PHOTOS 1
                   ARGS --size ${size})
  # Back on the activity selection with the cupcake still unlocked, having come from scene 6.
  petal_driver_run(cupcake_${size} SCRIPT ${scripts}/cupcake.txt
                   EXPECT "\"activeScene\": \"2. Women Selection Scene\"" "\"VideoAdButton0\": 1" "\"girlSelected\": 6"
                   ARGS --online --size ${size})
  # Photos in the dress-up, the makeover and the cupcake, the album paged through and one photo
  # deleted; then a second launch on the same data folder. Both runs dump the album's photos,
  # newest first: the cupcake's and the dress-up's must be left, in that order, in both, and their
  # files on disk with thumbnails.
  set(album_kept photos/screen_960x540_2.png photos/thumbs/screen_960x540_2.png.png photos/screen_960x540_0.png
                 photos/thumbs/screen_960x540_0.png.png)
  set(album_gone photos/screen_960x540_1.png photos/thumbs/screen_960x540_1.png.png)
  set(album_photos "\"albumPhotos\": [\"screen_960x540_2.png\", \"screen_960x540_0.png\"]")
  petal_driver_run(album_${size} SCRIPT ${scripts}/album.txt MAX_SECONDS 300 TIMEOUT 240
                   EXPECT ${album_photos} KEPT ${album_kept} GONE ${album_gone} ARGS --online --size ${size})
  petal_driver_run(album_${size}_second_launch SCRIPT ${CMAKE_CURRENT_LIST_DIR}/album_second_launch.txt
                   AFTER album_${size} MAX_SECONDS 60 TIMEOUT 120 STATE_TEST album_${size}_second_state
                   EXPECT ${album_photos} KEPT ${album_kept} GONE ${album_gone} ARGS --size ${size})
endforeach()

# The cupcake unlocked by a watched video, and still unlocked on the next launch (no consent
# question, the cupcake open).
petal_driver_run(selection_unlock SCRIPT ${scripts}/selection_unlock.txt MAX_SECONDS 90 TIMEOUT 150
                 ARGS --online --size 1920x1080)
file(WRITE ${PETAL_DRIVER_RUNS}/selection_unlock_again.txt
     "# The launch after selection_unlock.txt, same data folder: no consent question, the cupcake open.\n"
     "wait-scene \"1. Main Menu Scene\" 20\n"
     "wait 3.5\n"
     "expect-active ConsentAcceptButton false\n"
     "tap PlayButton\n"
     "wait-scene \"5.Women Color\" 20\n"
     "wait 1.5\n"
     "tap Girl1\n"
     "wait-scene \"2. Women Selection Scene\" 20\n"
     "wait 1.5\n"
     "expect-active VideoAdButton0 false\n"
     "screenshot unlocked_again.png\n"
     "tap Activity6\n"
     "wait-scene CakeDecoration 20\n"
     "quit\n")
petal_driver_run(selection_unlock_again SCRIPT ${PETAL_DRIVER_RUNS}/selection_unlock_again.txt AFTER selection_unlock
                 MAX_SECONDS 90 TIMEOUT 150
                 EXPECT "\"VideoAdButton0\": 1" "\"activeScene\": \"CakeDecoration\"" "\"girlSelected\": 6"
                 ARGS --online --size 1920x1080)

# Offline, the video cannot be fetched: the no-internet pop-up, and OK gives the button back.
petal_driver_run(selection_offline SCRIPT ${scripts}/selection_offline.txt MAX_SECONDS 90 TIMEOUT 150
                 EXPECT "\"activeScene\": \"2. Women Selection Scene\"" ARGS --offline --size 1920x1080)

# The first run on a fresh device in French and in Russian: the run speaks the language asked
# for. The script's expect-text lines name English texts: each run plays a copy of it with those
# texts in its language (a text missing from the table below fails the run, as it should).
set(language_script ${scripts}/menu_first_run.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${language_script})
set(language_texts_fr "\"try again\"" "\"Réessaie\"")
set(language_texts_ru "\"try again\"" "\"Попробуй\"")
file(READ ${language_script} english_script)
foreach(lang fr ru)
  set(script "${english_script}")
  set(pairs ${language_texts_${lang}})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} english)
    list(GET pairs ${j} translated)
    string(REPLACE "${english}" "${translated}" script "${script}")
  endforeach()
  file(WRITE ${PETAL_DRIVER_RUNS}/menu_first_run_${lang}.txt "${script}")
  foreach(size ${screen_shapes})
    petal_driver_run(menu_first_run_${lang}_${size} SCRIPT ${PETAL_DRIVER_RUNS}/menu_first_run_${lang}.txt
                     MAX_SECONDS 60 TIMEOUT 120 EXPECT "\"language\": \"${lang}\"" ARGS --size ${size} --lang ${lang})
  endforeach()
endforeach()
