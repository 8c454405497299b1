# Requests only where printers can be (a capture in the printers' namespace
# proves nothing leaves for the addresses a hostile host names) and only a
# printer's own replies (a request-id sprayer). Label "hostile" as the other
# hostile-host test.
add_lan_test(NAME hostile_requests_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/hostile_fleet.json
             THIRD_HOST
             TIMEOUT 180
             LABELS hostile
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/hostile_requests_lan.sh)
