# Bad input on the command line: every refused value exits 2 at once, names
# the input and sends nothing (counted on the client's output hook).
add_lan_test(NAME lan_bad_input_cli
             TIMEOUT 180
             LABELS cli
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/bad_input_cli.sh)
