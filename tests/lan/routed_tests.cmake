# Printers beyond a router (scripts/lan --routed-printers): the broadcasts do
# not reach them, qolmax-cli search --address does.
add_test(NAME search_lan_routed
         COMMAND ${QOLMAX_LAN_SCRIPT} --fleet ${CMAKE_CURRENT_LIST_DIR}/fleets/search_fleet.json
                 --routed-printers ${CMAKE_CURRENT_LIST_DIR}/fleets/routed_fleet.json
                 -- ${CMAKE_CURRENT_LIST_DIR}/search_routed.sh)
set_tests_properties(search_lan_routed PROPERTIES
  LABELS "lan;search"
  TIMEOUT 240
  SKIP_RETURN_CODE 77
  ENVIRONMENT "QOLMAX_STAGE_DIR=${QOLMAX_STAGE_DIR}")
