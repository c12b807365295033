# Shared build settings: the staged installation tree and per-target helpers.

set(PP_TITLE "Brenlow PDF to Flash Converter")
set(PP_COMPANY "Brenlow Studio")
# The Debian package's name, which also names its folder in /opt, its command, desktop entry
# and icon.
set(PP_PACKAGE_NAME brenlow-pdf-to-flash)

# Where the installation tree goes below the install prefix: the prefix itself, or
# opt/<package> in the Debian package's layout (see packaging/).
if(PP_PACKAGE)
  set(PP_INSTALL_ROOT opt/${PP_PACKAGE_NAME})
else()
  set(PP_INSTALL_ROOT .)
endif()

# The build tree mirrors the installed tree, so the program runs from the build folder.
set(PP_STAGE_DIR ${CMAKE_BINARY_DIR}/app)
set(PP_RESOURCE_SUBDIR "sys/soft/${PP_TITLE}")
set(PP_STAGE_RESOURCE_DIR "${PP_STAGE_DIR}/${PP_RESOURCE_SUBDIR}")
file(MAKE_DIRECTORY ${PP_STAGE_DIR}/dll ${PP_STAGE_DIR}/PlugDll ${PP_STAGE_DIR}/swfs
     ${PP_STAGE_DIR}/RC2 "${PP_STAGE_RESOURCE_DIR}/Skins")

# Plug-ins must really leave the process on unload (their registrations are removed by
# static destructors); GNU unique symbols from inline templates would pin them in memory.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()

if(PP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer: races between the project's threads. Qt and the other system libraries are
# not instrumented; scripts/tsan.supp says what of theirs is set aside, and why.
if(PP_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Fuzzing (clang): every library gets libFuzzer's coverage hooks and the sanitizers; only the
# targets in fuzz/ link libFuzzer's main.
if(PP_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own code (never for generated or third-party sources).
function(pp_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A binary of the installation: staged into <stage>/<subdir> and installed to
# <prefix>/<install root>/<subdir>.
# Shared libraries find each other through run paths relative to $ORIGIN.
function(pp_stage target subdir)
  if(subdir STREQUAL ".")
    set(out ${PP_STAGE_DIR})
  else()
    set(out ${PP_STAGE_DIR}/${subdir})
  endif()
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${out}
    LIBRARY_OUTPUT_DIRECTORY ${out}
    # The installed run path from the start: a build run path that install rewrites is padded
    # with empty entries, and an empty entry makes the loader search the current folder.
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN;$ORIGIN/lib;$ORIGIN/../dll;$ORIGIN/dll")
  install(TARGETS ${target} RUNTIME DESTINATION ${PP_INSTALL_ROOT}/${subdir} LIBRARY DESTINATION ${PP_INSTALL_ROOT}/${subdir})
endfunction()

# A plug-in module: a shared library named <name>.so (no lib prefix) in dll/ or PlugDll/.
function(pp_plugin target subdir)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "")
  pp_warnings(${target})
  pp_stage(${target} ${subdir})
endfunction()

# A GoogleTest executable in <folder>/tests, registered with CTest. Its main sets
# QT_QPA_PLATFORM=offscreen, PP_STAGE_DIR (the staged installation) and PP_FIXTURES_DIR
# (the fixture PDFs) in the environment when they are not set already.
function(pp_test target)
  add_executable(${target} ${ARGN} ${PP_TEST_MAIN})
  pp_warnings(${target})
  target_include_directories(${target} PRIVATE ${PP_TEST_SUPPORT_DIR})
  target_link_libraries(${target} PRIVATE GTest::gtest)
  target_compile_definitions(${target} PRIVATE
    PP_STAGE_DIR_DEFAULT="${PP_STAGE_DIR}" PP_FIXTURES_DIR_DEFAULT="${PP_FIXTURES_DIR}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# What every test executable shares: its main and the helper that finds the fixture PDFs.
set(PP_TEST_SUPPORT_DIR ${CMAKE_SOURCE_DIR}/tests/support)
set(PP_TEST_MAIN ${PP_TEST_SUPPORT_DIR}/testmain.cpp)

# The real PDFs the repository keeps for its tests and benchmarks (see their LICENSES.md).
set(PP_FIXTURES_DIR ${CMAKE_SOURCE_DIR}/tests/fixtures/pdf)
