# Port-33717 listeners, targeted receive and `qolmax-cli discover` against the
# printer simulator.

find_package(nlohmann_json 3 REQUIRED)
add_executable(p33717_lan_tests ${CMAKE_CURRENT_LIST_DIR}/p33717_lan_test.cpp)
target_link_libraries(p33717_lan_tests PRIVATE devlib GTest::gtest GTest::gtest_main nlohmann_json::nlohmann_json
                      qolmax_warnings)
set_target_properties(p33717_lan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(p33717_lan_tests qolmax-cli)
add_lan_test(NAME p33717_lan
             FLEET fleets/basic.json
             TIMEOUT 120
             LABELS p33717
             COMMAND p33717_lan_tests)
