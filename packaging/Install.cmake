# The game finds its content at ../share/marrowvale from its own file, so it runs from any prefix.
install(TARGETS marrowvale RUNTIME DESTINATION bin)
install(DIRECTORY data ${PROJECT_BINARY_DIR}/baked DESTINATION share/marrowvale PATTERN "*.stamp" EXCLUDE)
install(FILES data/icons/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marrowvale.svg)

# The menu entry names the program in full, since the prefix need not be on anyone's path.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/marrowvale\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/marrowvale.desktop.in\" \"${PROJECT_BINARY_DIR}/marrowvale.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/marrowvale.desktop DESTINATION share/applications)
