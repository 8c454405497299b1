# Reachability: ICMP and ICMPv6 echo and the wake-up timer on the test LAN,
# the wake-ups checked in the simulator's datagram log.

find_package(nlohmann_json 3 REQUIRED)
add_executable(reach_lan_tests ${CMAKE_CURRENT_LIST_DIR}/reach_lan_tests.cpp)
target_link_libraries(reach_lan_tests PRIVATE devlib GTest::gtest nlohmann_json::nlohmann_json qolmax_warnings)
set_target_properties(reach_lan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_lan_test(NAME reach_lan
             FLEET fleets/basic.json
             TIMEOUT 300
             LABELS reach
             COMMAND reach_lan_tests)
