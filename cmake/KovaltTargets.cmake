# Shared target settings: every first-party target compiles warning-clean.
function(kovalt_defaults target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KOVALT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kovalt_library(name SOURCES ... DEPS ...): a static library rooted at the source tree,
# so includes read "platform/scene/scene_object.h".
function(kovalt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  kovalt_defaults(${name})
endfunction()

# kovalt_test(name SOURCES ... DEPS ...): one GoogleTest binary, its cases registered with CTest.
function(kovalt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  kovalt_defaults(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so a new room needs no edit here.
# KOVALT_SKIP (a list of paths from the source root) leaves rooms out of a local build.
function(kovalt_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${child})
    if(rel IN_LIST KOVALT_SKIP)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kovalt_window_test(name SCREEN WxH COMMAND ... [LABELS ...] [ENVIRONMENT ...] [TIMEOUT s]): a test that needs a
# display, run under its own virtual X server. Xvfb normally resets when its last client disconnects, and a test
# that opens its next window during that reset finds no display (every case that closes SDL's video does), so the
# server never resets. Registered only where xvfb-run is installed (scripts/install-deps brings it).
function(kovalt_window_test name)
  cmake_parse_arguments(ARG "" "SCREEN;TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message(WARNING "xvfb-run not found: ${name} is not registered (scripts/install-deps brings it)")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${ARG_SCREEN}x24 -noreset" ${ARG_COMMAND})
  # Two xvfb-run -a that start at once race for a display number (the loser retries): one at a time here.
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS};window" RESOURCE_LOCK xvfb
    ENVIRONMENT "${ARG_ENVIRONMENT}")
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
