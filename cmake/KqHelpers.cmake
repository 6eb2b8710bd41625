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

# Precompiled headers. Parsing the Qt headers is most of an ordinary object's compile time, so the
# Qt headers most sources include are compiled once per build, by a target of their own, and every
# library, fixture, test and benchmark reuses that header (one for the libraries, one with QtTest for
# the tests). GCC takes a precompiled header only where each macro defined when it was made is
# defined alike (-Winvalid-pch says so otherwise): the owners carry only what all their users share.
# The headers are named by spelling, not by path, so the header is the same in every clone and its
# users hit the compiler cache across clones (with the sloppiness the top-level launcher sets).
# KQ_PCH (top-level CMakeLists.txt) turns them on.
set(KQ_PCH_HEADERS
  <algorithm> <functional> <memory>
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMetaObject> <QMetaType> <QObject> <QPointer> <QRegularExpression> <QSet> <QSharedPointer>
  <QString> <QStringList> <QTimer> <QVariant> <QVariantMap>
  <QEvent> <QFont> <QFontMetrics> <QGuiApplication> <QIcon> <QKeyEvent> <QMouseEvent> <QPainter>
  <QPixmap> <QPoint>
  <QApplication> <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout> <QWidget>)
set(KQ_PCH_TEST_HEADERS ${KQ_PCH_HEADERS}
  <QAbstractItemModelTester> <QElapsedTimer> <QJsonArray> <QJsonDocument> <QJsonObject>
  <QSignalSpy> <QTemporaryDir> <QTest>)

function(kq_pch_owner target)
  cmake_parse_arguments(ARG "TEST_CODE" "" "LINKS;HEADERS" ${ARGN})
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// Owner of a precompiled header.\n")
  endif()
  add_library(${target} STATIC "${stub}")
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  if(ARG_TEST_CODE)
    kq_test_code(${target})
  endif()
  # The compiler cache would otherwise read and hash the whole header (170-200 MB) for every object
  # that uses it, hit or miss. With the cache's pch_external_checksum (the launcher in the top-level
  # CMakeLists.txt) it hashes this small checksum file beside the header instead; the checksum is
  # made once, each time the header is, and every user waits for it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(pch_file "cmake_pch.hxx.gch")
  else()
    set(pch_file "cmake_pch.hxx.pch")
  endif()
  set(pch_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir")
  add_custom_command(OUTPUT "${pch_dir}/${pch_file}.sum"
    COMMAND ${CMAKE_COMMAND} -E sha256sum ${pch_file} > ${pch_file}.sum
    DEPENDS "${pch_dir}/${pch_file}"
    WORKING_DIRECTORY "${pch_dir}"
    COMMENT "Checksum of the precompiled header of ${target}")
  add_custom_target(${target}_sum DEPENDS "${pch_dir}/${pch_file}.sum")
  add_dependencies(${target}_sum ${target})
endfunction()

# kq_test_code(<target>): the target is test code (a test, a fixture, the test support), compiled
# without optimisation. Optimising it took about a third of the tests' compile time and bought
# nothing: a test spends its time in the client's libraries, which keep their optimisation, and in
# waiting for events. Benchmarks are not test code: they keep the libraries' flags.
function(kq_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

if(KQ_PCH)
  # The libraries all use Widgets (kq_services, which does not, goes without).
  kq_pch_owner(kq_pch_widgets LINKS Qt6::Widgets HEADERS ${KQ_PCH_HEADERS})
  # QtTest's header looks at QT_GUI_LIB, QT_WIDGETS_LIB and QT_NETWORK_LIB: every test links all three
  # (through kq_testsupport).
  kq_pch_owner(kq_pch_tests TEST_CODE LINKS Qt6::Test Qt6::Widgets Qt6::Network HEADERS ${KQ_PCH_TEST_HEADERS})
  # The same header, optimised, for the benchmarks (a header is used only with the flags it was made with).
  kq_pch_owner(kq_pch_bench LINKS Qt6::Test Qt6::Widgets Qt6::Network HEADERS ${KQ_PCH_TEST_HEADERS})
endif()

# kq_use_pch(<target> <owner>): the target's objects reuse the owner's precompiled header. An empty
# moc file (the moc output of a test is included by its source) skips it: loading it would cost
# more than the file.
function(kq_use_pch target owner)
  if(NOT KQ_PCH)
    return()
  endif()
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${owner})
  add_dependencies(${target} ${owner}_sum)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# kq_unity_batches(<target> <sources>... [ALONE <file names>...])
# Returns in KQ_UNITY_SOURCES what the target compiles: KQ_UNITY on, the sources in batches of about
# KQ_UNITY_BATCH, each batch one translation unit (a generated file of #include lines). Every object
# pays for loading the precompiled header, and for parsing what that header leaves out, whatever its
# own size; a batch pays it once. The batch files name each source by its file name alone, found
# through the folder's own include directory (the target's first after its moc folder, which holds
# only moc_*.cpp and ui_*.h), so their contents are the same in every clone and their objects hit the
# compiler cache across clones (CMake's UNITY_BUILD writes absolute paths, which would miss). A batch
# file is written only when its contents change: a reconfigure recompiles nothing, and a changed
# source rebuilds its batch through the batch's dependency file. A source that includes its own moc
# output (AUTOMOC finds those includes only in the target's sources) stays alone, as do the ALONE ones.
function(kq_unity_batches target)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  set(batched "")
  set(alone "")
  foreach(src IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(name "${src}" NAME)
    file(STRINGS "${src}" moc_includes REGEX "#[ \t]*include[ \t]*[\"<](.*/)?(moc_[^/]*\\.cpp|[^/]*\\.moc)[\">]")
    if(NOT KQ_UNITY OR name IN_LIST ARG_ALONE OR moc_includes)
      list(APPEND alone "${src}")
    else()
      list(APPEND batched "${src}")
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    set(KQ_UNITY_SOURCES ${ARG_UNPARSED_ARGUMENTS} PARENT_SCOPE)
    return()
  endif()
  # Batches of nearly equal size in file-name order: neighbours share most of their headers.
  math(EXPR batches "(${count} + ${KQ_UNITY_BATCH} - 1) / ${KQ_UNITY_BATCH}")
  set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/kq_unity")
  set(unity_files "")
  math(EXPR last "${batches} - 1")
  foreach(b RANGE ${last})
    math(EXPR first "${b} * ${count} / ${batches}")
    math(EXPR end "(${b} + 1) * ${count} / ${batches} - 1")
    set(content "// Generated by kq_unity_batches (cmake/KqHelpers.cmake): one translation unit for these sources.\n")
    foreach(i RANGE ${first} ${end})
      list(GET batched ${i} src)
      get_filename_component(name "${src}" NAME)
      string(APPEND content "#include \"${name}\"\n")
    endforeach()
    set(file "${unity_dir}/${target}_${b}.cpp")
    set(old "")
    if(EXISTS "${file}")
      file(READ "${file}" old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${file}" "${content}")
    endif()
    list(APPEND unity_files "${file}")
  endforeach()
  set(KQ_UNITY_SOURCES ${unity_files} ${alone} PARENT_SCOPE)
endfunction()

# kq_add_library(<target> DIR <folder> [NO_PCH] [LINKS <libs>...] [ALONE <file names>...])
# One static library from the *.cpp and *.h files of <folder> (not of its subfolders: each of
# those is a library of its own). The folder is the library's public include directory, so a
# header of another folder is reachable only through an explicit link. NO_PCH: the library does not
# use Qt Widgets, so the precompiled header (which holds Widgets headers) is not for it. ALONE: sources
# kept out of the unity batches (kq_unity_batches), each compiled on its own.
function(kq_add_library target)
  cmake_parse_arguments(ARG "NO_PCH" "DIR" "LINKS;ALONE" ${ARGN})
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
  kq_unity_batches(${target} ${sources} ALONE ${ARG_ALONE})
  add_library(${target} STATIC ${KQ_UNITY_SOURCES} ${headers})
  kq_autogen_follows(${target} ${sources} ${headers})
  target_include_directories(${target} PUBLIC "${dir}")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  if(NOT ARG_NO_PCH)
    kq_use_pch(${target} kq_pch_widgets)
  endif()
endfunction()

# kq_add_tests(DIR <folder under tests/> LIBS <libs>...)
# The tst_*.cpp files of the folder make one QtTest program, tests/bin/<key>_tests (<key>: the folder
# with "/" as "_"), and each file is one CTest test, <key>_<file name>, run in a process of its own:
# "<key>_tests <file name> [QtTest arguments]" (tests/support/kq_testmain.h). One program per folder
# links and runs moc once for the folder, not once per file. Other *.cpp files of the folder are
# fixtures, built once into a library that the program links. A test whose file name ends in "_xcb"
# needs a real X server: it gets the label "xcb", runs on the display of the test command's Xvfb and
# never at the same time as another such test; all others run on the offscreen platform.
# The files of a folder share one program: a name a test file defines for itself goes in its
# unnamed namespace (two same-named classes with inline members would silently become one), and a
# file-scope object must not act before main() (it would act in every test of the folder).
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
    kq_test_code(${fixture_lib})
    kq_use_pch(${fixture_lib} kq_pch_tests)
  endif()
  set(target "${key}_tests")
  add_executable(${target} ${tests})
  kq_autogen_follows(${target} ${tests})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  target_include_directories(${target} PRIVATE "${dir}")
  target_link_libraries(${target} PRIVATE kq_testmain kq_testsupport ${fixture_lib} ${ARG_LIBS})
  kq_test_code(${target})
  kq_use_pch(${target} kq_pch_tests)
  add_dependencies(${target} kq_appdir)
  foreach(src IN LISTS tests)
    get_filename_component(name "${src}" NAME_WE)
    # The name the file registers its entry under; it is no macro of the precompiled header, which
    # GCC then still takes.
    set_source_files_properties("${src}" PROPERTIES COMPILE_DEFINITIONS "KQ_TEST_NAME=\"${name}\"")
    set(test "${key}_${name}")
    add_test(NAME ${test} COMMAND ${target} ${name})
    set(env
      "KQ_APP_DIR=${KQ_APP_DIR}"
      "KQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "QTEST_FUNCTION_TIMEOUT=${KQ_TEST_FUNCTION_TIMEOUT_MS}"
      "QTWEBENGINE_DISABLE_SANDBOX=1"
      "QT_LOGGING_RULES=qt.qpa.*=false")
    set(labels "${key}")
    if(name MATCHES "_xcb$")
      list(APPEND env "QT_QPA_PLATFORM=xcb")
      list(APPEND labels "xcb")
    else()
      list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" TIMEOUT 600)
    if(name MATCHES "_xcb$")
      # The display's keyboard (typed keys, Caps Lock) is one for all: its tests take turns.
      set_tests_properties(${test} PROPERTIES RESOURCE_LOCK x11_display)
    endif()
  endforeach()
endfunction()

# kq_add_bench(<name> LIBS <libs>...): bench/<name>.cpp as an executable (built, not run by CTest).
function(kq_add_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} "${CMAKE_SOURCE_DIR}/bench/${name}.cpp")
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_link_libraries(bench_${name} PRIVATE kq_testsupport ${ARG_LIBS})
  kq_use_pch(bench_${name} kq_pch_bench)
  add_dependencies(bench_${name} kq_appdir)
endfunction()

# kq_use_own_moc(<dir>): every target of <dir> and its subfolders that runs AUTOMOC takes the moc
# wrapper that the top-level CMakeLists.txt configures. Called once, after every target exists.
function(kq_use_own_moc dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/kq_moc.sh")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kq_use_own_moc("${subdir}")
  endforeach()
endfunction()
