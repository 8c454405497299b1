# qolmax-cli as an unprivileged user: search, a write and the ICMP echo
# through ping sockets, and the message when the system allows no echo.
add_lan_test(NAME lan_unprivileged_cli
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/writes_fleet.json
             TIMEOUT 180
             LABELS writes
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/unprivileged_cli.sh)
