# Our SNMP client (codec, transport, discovery, settings read): network tests
# against the simulator, interoperability with a stock net-snmp agent, and
# tshark's dissection of the requests we build.

find_package(nlohmann_json 3 REQUIRED)
add_executable(snmp_client_lan_tests ${CMAKE_CURRENT_LIST_DIR}/snmp_client_lan_tests.cpp)
target_link_libraries(snmp_client_lan_tests PRIVATE devlib GTest::gtest nlohmann_json::nlohmann_json qolmax_warnings)
set_target_properties(snmp_client_lan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_lan_test(NAME snmp_client_lan
             FLEET ${QOLMAX_LAN_FLEETS}/snmp_client_fleet.json
             TIMEOUT 180
             LABELS snmp
             COMMAND snmp_client_lan_tests ${QOLMAX_LAN_FLEETS}/snmp_client_fleet.json)

add_executable(snmp_client_snmpd_tests ${CMAKE_CURRENT_LIST_DIR}/snmp_client_snmpd_tests.cpp)
target_link_libraries(snmp_client_snmpd_tests PRIVATE devlib GTest::gtest qolmax_warnings)
set_target_properties(snmp_client_snmpd_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_lan_test(NAME snmp_client_stock_snmpd
             NO_SIM
             TIMEOUT 180
             LABELS snmp interop
             COMMAND snmp_client_snmpd_tests ${CMAKE_CURRENT_LIST_DIR}/snmp_client_snmpd_pass.py)

add_executable(snmp_client_tshark_check ${CMAKE_CURRENT_LIST_DIR}/snmp_client_tshark_check.cpp)
target_link_libraries(snmp_client_tshark_check PRIVATE devlib qolmax_warnings)
set_target_properties(snmp_client_tshark_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME snmp_client_requests_dissect COMMAND snmp_client_tshark_check)
set_tests_properties(snmp_client_requests_dissect PROPERTIES
  LABELS "snmp;interop"
  TIMEOUT 120
  SKIP_RETURN_CODE 77)
