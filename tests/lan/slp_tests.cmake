# SLP discovery and wake-up: network tests against the simulator, and an
# interoperability check of the Attribute Request with tshark's dissector.

add_executable(slp_tshark_check ${CMAKE_CURRENT_LIST_DIR}/slp_tshark_check.cpp)
target_link_libraries(slp_tshark_check PRIVATE devlib qolmax_warnings)
set_target_properties(slp_tshark_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME slp_attribute_request_dissects COMMAND slp_tshark_check)
set_tests_properties(slp_attribute_request_dissects PROPERTIES
  LABELS "slp;interop"
  TIMEOUT 120
  SKIP_RETURN_CODE 77)

find_package(nlohmann_json 3 REQUIRED)
add_executable(slp_lan_tests ${CMAKE_CURRENT_LIST_DIR}/slp_lan_tests.cpp)
target_link_libraries(slp_lan_tests PRIVATE devlib GTest::gtest nlohmann_json::nlohmann_json qolmax_warnings)
set_target_properties(slp_lan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_lan_test(NAME slp_lan
             FLEET fleets/slp_fleet.json
             TIMEOUT 120
             LABELS slp
             COMMAND slp_lan_tests ${QOLMAX_LAN_FLEETS}/slp_fleet.json)
