# Checks that the window layer stands on three floors, each including only
# its own floor and the floors below it: widgets/ (the base), dialogs/ (built
# on widgets/), app/ (the main window, built on both). Below every floor lie
# ops/ and resources/; of the device library the window may name only the
# records and codes it shows, every call to a printer goes through ops/.
# Run as: cmake -DSOURCE_DIR=<repo> -P window_floors.cmake

cmake_minimum_required(VERSION 3.25)

set(floors widgets dialogs app)
set(allowed_widgets "widgets")
set(allowed_dialogs "widgets;dialogs")
set(allowed_app "widgets;dialogs;app")
set(below "ops;resources")
# The device library's types the window shows or hands on; no entry point.
set(devlib_types
  core/address_family.h core/device_record.h core/found_list.h core/result_code.h core/secret_wipe.h
  settings/progress_callback.h slp/slp_search_options.h)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()
set(faults "")
set(count 0)
foreach(floor IN LISTS floors)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${floor}/*.h ${SOURCE_DIR}/${floor}/*.cpp)
  foreach(file IN LISTS files)
    math(EXPR count "${count} + 1")
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^#include \"([a-z0-9_]+)/([^\"]+)\"")
        string(APPEND faults "\n  ${file}: ${line} names no folder")
        continue()
      endif()
      set(included ${CMAKE_MATCH_1})
      set(rest ${CMAKE_MATCH_2})
      if(included IN_LIST allowed_${floor} OR included IN_LIST below)
        continue()
      endif()
      if(included STREQUAL "devlib")
        if(NOT rest IN_LIST devlib_types)
          string(APPEND faults "\n  ${file}: the window reaches the library past ops/ (${line})")
        endif()
      elseif(included IN_LIST floors)
        string(APPEND faults "\n  ${file}: ${floor}/ may not include ${included}/, a floor above it (${line})")
      else()
        string(APPEND faults "\n  ${file}: ${floor}/ may not include ${included}/ (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "the window's floors include what they may not:${faults}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no window files below ${SOURCE_DIR}")
endif()
message(STATUS "window floors: ${count} files include only their floor and those below")
