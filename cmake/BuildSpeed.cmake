# What the build spends its time on is mostly the test binaries: about a
# hundred of them, each linking the library (and the GUI ones Qt) with full
# debug information, and each file of them parsing GoogleTest or Qt and Qt
# Test again. lld links them about four times faster than the default
# linker, and a precompiled header per kind of test binary spares the
# parsing (qolmax_test_headers() below).

include(CheckLinkerFlag)

option(QOLMAX_FAST_LINKER "Link with lld when the compiler can use it" ON)
if(QOLMAX_FAST_LINKER)
  check_linker_flag(CXX "-fuse-ld=lld" QOLMAX_HAVE_LLD)
  if(QOLMAX_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

option(QOLMAX_PRECOMPILED_HEADERS "Precompile the headers the test binaries all read" ON)

# qolmax_test_headers(TARGET KIND HEADER...): TARGET's files start from a
# precompiled HEADER... shared by every test binary of KIND. The first
# target of a kind builds the header; the others reuse it, which GCC
# accepts only with the same compile options and definitions, so a kind is
# one folder's binaries made by one function. Where GCC finds the header
# built for other options it reads the headers as text: slower, never
# wrong. Only test binaries take it: the program's own files keep the
# includes they need visible, as a precompiled header would hide a missing
# one.
function(qolmax_test_headers target kind)
  if(NOT QOLMAX_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QOLMAX_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY QOLMAX_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
