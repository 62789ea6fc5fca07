# The installed game finds share/tussle from its own place, so the prefix may be moved.
install(TARGETS tussle DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${TUSSLE_DATA_DIR}/baked DESTINATION share/tussle)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tussle.desktop DESTINATION share/applications)
install(FILES ${TUSSLE_DATA_DIR}/baked/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tussle.png)
