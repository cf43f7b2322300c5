# Shared compile settings and helpers for every target of the project.

add_library(tamrix_options INTERFACE)
target_compile_options(tamrix_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(TAMRIX_WERROR)
  target_compile_options(tamrix_options INTERFACE -Werror)
endif()
if(TAMRIX_SANITIZE)
  target_compile_options(tamrix_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tamrix_options INTERFACE -fsanitize=address,undefined)
endif()
if(TAMRIX_FUZZ)
  target_compile_options(tamrix_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tamrix_options INTERFACE -fsanitize=address,undefined)
endif()

# tamrix_library(name SOURCES... [DEPS ...] [PRIVATE_DEPS ...]): a static library of the project.
function(tamrix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tamrix_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tamrix_keep_platform_out(target): the build of target stops when a file of its folder includes
# a header of a library behind platform/ (Qt, OpenGL, OpenAL, libsndfile, SDL, Bullet, Linux
# input). Qt headers already fail for want of their include folders; this also catches system
# headers such as <GL/gl.h> that need none.
function(tamrix_keep_platform_out target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
  set(script ${PROJECT_SOURCE_DIR}/cmake/CheckPlatformIncludes.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Checking that ${target} includes nothing behind platform/"
    VERBATIM)
  add_custom_target(${target}_include_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_check)
endfunction()

# tamrix_test(name SOURCES... [DEPS ...] [GL [SCREENS "..."] [SESSION script...]]): a GoogleTest
# program registered with CTest. GL tests need a display and run on an Xvfb of their own (scripts/with-xvfb.sh) on the xcb platform, with the X
# server's screen options SCREENS (one 1280 x 1024 screen by default); they carry the label "gl".
# SESSION names scripts of scripts/ that each run the rest of the command inside them (a window
# manager, for example). A case that skips because its server could not start says why in the
# test's output; the program as a whole still fails when any other case fails.
# Leak checks skip what system libraries keep for the life of the process (tests/lsan.supp).
# Each test program keeps player data (records, replays) in a folder of its own in the build,
# never in the user's home.
set(TAMRIX_LSAN_OPTIONS "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
function(tamrix_test name)
  cmake_parse_arguments(ARG "GL" "SCREENS" "SOURCES;DEPS;SESSION" ${ARGN})
  if(NOT ARG_SCREENS)
    set(ARG_SCREENS "-screen 0 1280x1024x24")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tamrix_options tamrix_test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  set(data_home "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-data-home")
  if(ARG_GL)
    list(TRANSFORM ARG_SESSION PREPEND ${PROJECT_SOURCE_DIR}/scripts/)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh "${ARG_SCREENS}" ${ARG_SESSION}
                                  $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS gl ENVIRONMENT "QT_QPA_PLATFORM=xcb;${TAMRIX_LSAN_OPTIONS};${data_home}")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TAMRIX_LSAN_OPTIONS};${data_home}")
  endif()
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order.
function(tamrix_add_subfolders)
  file(GLOB subdirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT subdirs)
  foreach(dir ${subdirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
