# A table of settings applied to twelve printers with qolmax-cli apply, read
# back, and the whole apply undone from the journal.
add_lan_test(NAME lan_apply_cli
             FLEET ${CMAKE_CURRENT_SOURCE_DIR}/fleets/apply_fleet.json
             TIMEOUT 600
             LABELS writes
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apply_cli.sh)

# The same in the window: File > Apply Table on the twelve printers, read
# back, and undo from Printer > History, in the real window on the offscreen
# platform.
if(QOLMAX_BUILD_GUI)
  add_executable(apply_window_lan_test ${CMAKE_CURRENT_LIST_DIR}/apply_window_lan_test.cpp)
  set(apply_window_lan_dir ${CMAKE_BINARY_DIR}/tests/apply_window_lan)
  set_target_properties(apply_window_lan_test PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${apply_window_lan_dir})
  target_link_libraries(apply_window_lan_test PRIVATE qolmax_window Qt6::Test qolmax_warnings)
  target_include_directories(apply_window_lan_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui)
  target_compile_definitions(apply_window_lan_test PRIVATE QOLMAX_STAGE_DIR="${QOLMAX_STAGE_DIR}")
  add_dependencies(apply_window_lan_test qolmax_modules)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/qolmax.ini ${apply_window_lan_dir}/qolmax.ini COPYONLY)
  add_lan_test(NAME lan_apply_window
               FLEET ${CMAKE_CURRENT_SOURCE_DIR}/fleets/apply_fleet.json
               TIMEOUT 900
               LABELS gui writes
               COMMAND apply_window_lan_test)
endif()
