# One helper per kind of target, so that a folder's CMakeLists stays a few lines.

function(_qb_common target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS SQLITE_HAS_CODEC)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  if(QB_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A folder that holds headers only yet gives an interface library.
function(_qb_has_cpp var)
  set(${var} FALSE PARENT_SCOPE)
  foreach(f ${ARGN})
    if(f MATCHES "\\.cpp$")
      set(${var} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Logic: record classes, collections, modules, data layers. Never Qt Widgets.
#   qb_add_library(name SOURCES ... DEPENDS ...)
function(qb_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  _qb_has_cpp(_has ${A_SOURCES})
  if(NOT _has)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE Qt6::Core ${A_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  _qb_common(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_DEPENDS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  get_target_property(_libs ${name} LINK_LIBRARIES)
  if(_libs MATCHES "Qt6::Widgets")
    message(FATAL_ERROR "${name} is a logic library and must not link Qt Widgets")
  endif()
endfunction()

# Windows and controls, on top of a logic library.
function(qb_add_window_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  _qb_has_cpp(_has ${A_SOURCES})
  if(NOT _has)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE Qt6::Widgets ${A_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  _qb_common(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${A_DEPENDS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# A deliverable executable in the program folder.
function(qb_add_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _qb_common(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPENDS})
endfunction()

# A GoogleTest executable run by ctest, with the shared test main and environment.
#   qb_add_test(name SOURCES ... DEPENDS ...)
function(qb_add_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _qb_common(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE qb_testsupport ${A_DEPENDS})
  # Each run in a folder of its own: files the code writes beside the working folder (the
  # temporary report page) are not shared by two programs that run at the same time.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/run/${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/run/${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QB_PROGRAM_BUILD_FOLDER=${QB_PROGRAM_FOLDER}"
    TIMEOUT 600)
endfunction()

# The same test program run once more on a screen of another size (e.g. 1280x800), for the window
# tests: every window's first showing is checked on both screens.
#   qb_test_on_screen(name 1280x800 [gtest filter])
function(qb_test_on_screen name size)
  set(_args --gtest_brief=1)
  if(ARGN)
    list(APPEND _args "--gtest_filter=${ARGN}")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/run/${name}_${size})
  add_test(NAME ${name}_${size} COMMAND ${name} ${_args} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/run/${name}_${size})
  set_tests_properties(${name}_${size} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QB_PROGRAM_BUILD_FOLDER=${QB_PROGRAM_FOLDER};QB_TEST_SCREEN=${size}"
    TIMEOUT 600)
endfunction()

# A Google Benchmark executable under bench/.
function(qb_add_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _qb_common(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_DEPENDS})
endfunction()

# The sources of one folder (not its subfolders); new files are picked up at the next build.
function(qb_glob var dir)
  file(GLOB _files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${var} ${_files} PARENT_SCOPE)
endfunction()

# A deliverable shared library in the program folder, made from logic libraries: position-
# independent, every symbol hidden but the exported entries, so that the static code it carries
# cannot clash with the loading program's own copy.
#   qb_add_shared_library(name SOURCES ... DEPENDS ... EXPORTS symbol...)
function(qb_add_shared_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS;EXPORTS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  _qb_common(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_DEPENDS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY ${QB_PROGRAM_FOLDER})
  list(JOIN A_EXPORTS "; " _symbols)
  set(_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.version)
  file(WRITE ${_script} "{ global: ${_symbols}; local: *; };\n")
  target_link_options(${name} PRIVATE "LINKER:--version-script=${_script}" "LINKER:--exclude-libs,ALL"
    "LINKER:--no-undefined")
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${_script})
endfunction()
