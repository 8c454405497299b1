# The printer search end to end: kvt_lib_search called directly against the
# simulated fleet, and qolmax-cli search (and set by search) parsed as JSON.

find_package(nlohmann_json 3 REQUIRED)
add_executable(search_lan_tests ${CMAKE_CURRENT_LIST_DIR}/search_lan_tests.cpp)
target_link_libraries(search_lan_tests PRIVATE devlib GTest::gtest nlohmann_json::nlohmann_json qolmax_warnings)
# The search reads qolmax.ini next to the program.
set(search_lan_dir ${CMAKE_BINARY_DIR}/tests/search_lan)
set_target_properties(search_lan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${search_lan_dir})
configure_file(${PROJECT_SOURCE_DIR}/packaging/qolmax.ini ${search_lan_dir}/qolmax.ini COPYONLY)

add_lan_test(NAME search_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
             TIMEOUT 180
             LABELS search
             COMMAND search_lan_tests)
add_lan_test(NAME search_lan_no_printer
             NO_SIM
             TIMEOUT 60
             LABELS search
             COMMAND search_lan_tests --gtest_filter=SearchEmptyNetwork.*:SearchArguments.*)
add_lan_test(NAME search_lan_cli
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
             TIMEOUT 180
             LABELS search
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/search_cli.sh)
# search --json-lines and the live count: printers told as they are heard.
add_lan_test(NAME search_lan_json_lines
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
             TIMEOUT 180
             LABELS search
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/search_json_lines.sh)
add_lan_test(NAME search_lan_set_by_search
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/writes_fleet.json
             TIMEOUT 180
             LABELS search
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/search_set_by_search.sh)

# The search over a network that loses a tenth of the UDP datagrams both
# ways, with the main frame's values, several searches in a row.
add_executable(lossy_search_lan_test ${CMAKE_CURRENT_LIST_DIR}/lossy_search_lan_test.cpp)
target_link_libraries(lossy_search_lan_test PRIVATE devlib GTest::gtest nlohmann_json::nlohmann_json
                      qolmax_warnings)
target_compile_definitions(lossy_search_lan_test PRIVATE
                           QOLMAX_LOSSY_FLEET="${CMAKE_CURRENT_LIST_DIR}/fleets/lossy_fleet.json")
set_target_properties(lossy_search_lan_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${search_lan_dir})
add_lan_test(NAME search_lan_lossy
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/lossy_fleet.json
             UDP_LOSS 10
             TIMEOUT 420
             LABELS search
             COMMAND lossy_search_lan_test)

# The search behind a desktop's stateful firewall in the client namespace:
# nothing found and the hint naming the firewall; then opened with the
# package's firewalld service turned into nftables rules, every printer found.
add_lan_test(NAME search_lan_firewall
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
             TIMEOUT 180
             LABELS search
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/firewall_lan.sh)

# A client with three interfaces: printers on two of them, the default routes
# on the third.
add_lan_test(NAME search_lan_interfaces
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/interfaces_a.json
             SECOND_FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/interfaces_b.json
             TIMEOUT 240
             LABELS search
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/interfaces_lan.sh)
