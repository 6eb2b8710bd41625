# Build helpers shared by every folder of the project.

# kq_autogen_follows(<target> <files>...)
# Moc runs again when the target's file list changes. CMake 3.25's autogen step under Ninja does not
# notice a header added to the folder after its first run (the link then misses the new class's
# meta-object), so a changed list removes the step's stamp and the next build runs it again.
function(kq_autogen_follows target)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt")
  string(JOIN "\n" content ${ARGN})
  set(old "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" old)
  endif()
  if(NOT old STREQUAL content)
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    file(WRITE "${list_file}" "${content}")
  endif()
endfunction()

# kq_add_library(<target> DIR <folder> [LINKS <libs>...])
# One static library from the *.cpp and *.h files of <folder> (not of its subfolders: each of
# those is a library of its own). The folder is the library's public include directory, so a
# header of another folder is reachable only through an explicit link.
function(kq_add_library target)
  cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// ${target} has no sources yet.\n")
    endif()
    set(sources "${stub}")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  add_library(${target} STATIC ${sources} ${headers})
  kq_autogen_follows(${target} ${sources} ${headers})
  target_include_directories(${target} PUBLIC "${dir}")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# kq_add_tests(DIR <folder under tests/> LIBS <libs>...)
# Every tst_*.cpp of the folder is one QtTest executable and one CTest test. Other *.cpp files of
# the folder are fixtures, built once into a library that each test of the folder links.
# A test whose file name ends in "_xcb" needs a real X server: it gets the label "xcb", runs on
# the display of the test command's Xvfb and never at the same time as another such test; all
# others run on the offscreen platform.
function(kq_add_tests)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  set(dir "${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}")
  string(REPLACE "/" "_" key "${ARG_DIR}")
  file(GLOB tests CONFIGURE_DEPENDS "${dir}/tst_*.cpp")
  file(GLOB fixtures CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER fixtures EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
  set(fixture_lib "")
  set(fixture_sources ${fixtures})
  list(FILTER fixture_sources INCLUDE REGEX "\\.cpp$")
  if(fixture_sources)
    set(fixture_lib "kq_testfix_${key}")
    add_library(${fixture_lib} STATIC ${fixtures})
    kq_autogen_follows(${fixture_lib} ${fixtures})
    target_include_directories(${fixture_lib} PUBLIC "${dir}")
    target_link_libraries(${fixture_lib} PUBLIC kq_testsupport ${ARG_LIBS})
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(name "${src}" NAME_WE)
    set(target "${key}_${name}")
    add_executable(${target} "${src}")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
    target_include_directories(${target} PRIVATE "${dir}")
    target_link_libraries(${target} PRIVATE kq_testsupport ${fixture_lib} ${ARG_LIBS})
    add_test(NAME ${target} COMMAND ${target})
    set(env
      "KQ_APP_DIR=${KQ_APP_DIR}"
      "KQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "QTEST_FUNCTION_TIMEOUT=120000"
      "QTWEBENGINE_DISABLE_SANDBOX=1"
      "QT_LOGGING_RULES=qt.qpa.*=false")
    set(labels "${key}")
    if(name MATCHES "_xcb$")
      list(APPEND env "QT_QPA_PLATFORM=xcb")
      list(APPEND labels "xcb")
    else()
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" TIMEOUT 600)
    if(name MATCHES "_xcb$")
      # The display's keyboard (typed keys, Caps Lock) is one for all: its tests take turns.
      set_tests_properties(${target} PROPERTIES RESOURCE_LOCK x11_display)
    endif()
    add_dependencies(${target} kq_appdir)
  endforeach()
endfunction()

# kq_add_bench(<name> LIBS <libs>...): bench/<name>.cpp as an executable (built, not run by CTest).
function(kq_add_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} "${CMAKE_SOURCE_DIR}/bench/${name}.cpp")
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_link_libraries(bench_${name} PRIVATE kq_testsupport ${ARG_LIBS})
  add_dependencies(bench_${name} kq_appdir)
endfunction()
