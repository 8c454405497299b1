# Interoperability of the simulator's SNMP agent with net-snmp's command-line
# tools (SNMPv1), with the default and with fleet-configured communities.
add_lan_test(NAME snmp_interop_netsnmp
             FLEET ${QOLMAX_LAN_FLEETS}/snmp_interop_fleet.json
             TIMEOUT 240
             LABELS snmp interop
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/snmp_interop.sh)
add_lan_test(NAME snmp_interop_netsnmp_custom_communities
             FLEET ${QOLMAX_LAN_FLEETS}/snmp_interop_custom_fleet.json
             TIMEOUT 120
             LABELS snmp interop
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/snmp_interop.sh custom)
