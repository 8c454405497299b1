# A hostile host beside a good fleet: every class of bad datagram the peer
# knows, one at a time and all at once, against the search, show, a settings
# write and a reset. The sanitizer pass of scripts/test runs it too (label
# "hostile").
add_lan_test(NAME hostile_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/hostile_fleet.json
             THIRD_HOST
             TIMEOUT 300
             LABELS hostile
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/hostile_lan.sh)

# A real printer's MAC claimed by a second host, then writes to it: refused
# in both families, nothing sent to the printer or the claimant.
add_lan_test(NAME claimed_mac_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/hostile_fleet.json
             THIRD_HOST
             TIMEOUT 300
             LABELS hostile
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/claimed_mac_lan.sh)

# Claims only the whole sender, every method's finds or the settings read
# show: a printer without an address, SLP claims, a second read answer.
add_lan_test(NAME claims_unseen_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/hostile_fleet.json
             THIRD_HOST
             TIMEOUT 300
             LABELS hostile
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/claims_unseen_lan.sh)

# Forged from addresses the third host does not hold: a flood of finds from
# 0.0.0.0 above a list's cap, and "unreachable" errors for an echo that is
# answered.
add_lan_test(NAME forged_replies_lan
             FLEET ${CMAKE_CURRENT_LIST_DIR}/fleets/hostile_fleet.json
             THIRD_HOST
             TIMEOUT 120
             LABELS hostile
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/forged_replies_lan.sh)
