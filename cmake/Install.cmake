# The game's own files go to share/games/tussle, apart from the player's maps and progress in share/tussle, so that
# installing into ~/.local mixes nothing with the saves. The installed game finds them from its own place.
set(TUSSLE_APP_ID org.tussle.tussle)
install(TARGETS tussle DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION share/games/tussle PATTERN .gitkeep EXCLUDE)
# A .source file is the bake's note of what a picture was made from.
install(DIRECTORY ${TUSSLE_DATA_DIR}/baked DESTINATION share/games/tussle PATTERN *.source EXCLUDE PATTERN icons EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TUSSLE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TUSSLE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${TUSSLE_DATA_DIR}/baked/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${TUSSLE_APP_ID}.png)
endforeach()

add_test(NAME Install.LaysOutADesktopGame
         COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
