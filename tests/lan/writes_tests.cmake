# Settings, name, password and reset writes through qolmax-cli.
add_lan_test(NAME lan_writes_cli
             FLEET ${CMAKE_CURRENT_SOURCE_DIR}/fleets/writes_fleet.json
             TIMEOUT 300
             LABELS writes
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/writes_cli.sh)
