# The program looks for its resources in ../share/vorla, so these folders are not configurable.
install(TARGETS vorla vorla-doudizhu RUNTIME DESTINATION bin)

# The build's resource folder holds links to the layouts and fonts; an installation needs the files.
install(CODE "set(resources \"${VORLA_RESOURCE_DIR}\")")
install(CODE [[
  file(GLOB_RECURSE names RELATIVE "${resources}" "${resources}/*")
  foreach(name IN LISTS names)
    file(REAL_PATH "${resources}/${name}" source)
    cmake_path(GET name PARENT_PATH folder)
    cmake_path(GET name FILENAME leaf)
    file(INSTALL "${source}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/vorla/res/${folder}"
         RENAME "${leaf}" MESSAGE_NEVER)
  endforeach()
]])

install(FILES cmake/vorla.desktop cmake/vorla-doudizhu.desktop DESTINATION share/applications)
install(FILES ${VORLA_RESOURCE_DIR}/share/vorla.png DESTINATION share/icons/hicolor/256x256/apps)
