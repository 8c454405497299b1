# Warnings for our own targets only; third-party headers come in as SYSTEM.
add_library(qolmax_warnings INTERFACE)
target_compile_options(qolmax_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual -Wpedantic
  -Wno-sign-conversion -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
