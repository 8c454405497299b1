# A table of settings applied to twelve printers with qolmax-cli apply, read
# back, and the whole apply undone from the journal.
add_lan_test(NAME lan_apply_cli
             FLEET ${CMAKE_CURRENT_SOURCE_DIR}/fleets/apply_fleet.json
             TIMEOUT 600
             LABELS writes
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apply_cli.sh)
