# The target `resources` bakes art/ into <build folder>/res and links the layouts of res/ in beside
# the results. The tool knows what is out of date, so it simply runs with every build.
set(VORLA_RESOURCE_DIR ${PROJECT_BINARY_DIR}/res)

# The system's interpreter comes first: it is the one that has the packaged imaging library.
find_program(VORLA_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(resources ALL
  COMMAND ${VORLA_PYTHON} ${PROJECT_SOURCE_DIR}/art/bake all --res ${VORLA_RESOURCE_DIR}
  COMMENT "Baking resources"
  VERBATIM)
