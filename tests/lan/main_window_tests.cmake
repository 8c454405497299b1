# The desktop program's main window driven against the simulated fleet: the
# real frame and search on the offscreen platform in the client namespace.

if(QOLMAX_BUILD_GUI)
  add_executable(main_window_lan_test ${CMAKE_CURRENT_LIST_DIR}/main_window_lan_test.cpp)
  set(main_window_lan_dir ${CMAKE_BINARY_DIR}/tests/main_window_lan)
  set_target_properties(main_window_lan_test PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${main_window_lan_dir})
  target_link_libraries(main_window_lan_test PRIVATE qolmax_window Qt6::Test qolmax_warnings)
  target_compile_definitions(main_window_lan_test PRIVATE QOLMAX_STAGE_DIR="${QOLMAX_STAGE_DIR}")
  target_include_directories(main_window_lan_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui)
  add_dependencies(main_window_lan_test qolmax_modules)
  # The search reads qolmax.ini next to the program.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/qolmax.ini ${main_window_lan_dir}/qolmax.ini COPYONLY)

  add_lan_test(NAME main_window_lan
               FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
               TIMEOUT 300
               LABELS gui
               COMMAND main_window_lan_test)
endif()

# The commands on one printer (protocol settings, factory reset, password
# change) in the real window against the writes fleet.
if(QOLMAX_BUILD_GUI)
  add_executable(device_commands_lan_test ${CMAKE_CURRENT_LIST_DIR}/device_commands_lan_test.cpp)
  set(device_commands_lan_dir ${CMAKE_BINARY_DIR}/tests/device_commands_lan)
  set_target_properties(device_commands_lan_test PROPERTIES AUTOMOC ON
                        RUNTIME_OUTPUT_DIRECTORY ${device_commands_lan_dir})
  target_link_libraries(device_commands_lan_test PRIVATE qolmax_window Qt6::Test qolmax_warnings)
  target_include_directories(device_commands_lan_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui)
  target_compile_definitions(device_commands_lan_test PRIVATE QOLMAX_STAGE_DIR="${QOLMAX_STAGE_DIR}")
  add_dependencies(device_commands_lan_test qolmax_modules)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/qolmax.ini ${device_commands_lan_dir}/qolmax.ini COPYONLY)
  add_lan_test(NAME device_commands_lan
               FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/writes_fleet.json
               TIMEOUT 300
               LABELS gui
               COMMAND device_commands_lan_test)
endif()
