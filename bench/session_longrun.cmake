# One long program session: thousands of documents added, a few hundred converted, memory
# printed after every step (see session_longrun.cpp). Needs the staged installation.
# Run: build/bench/session_longrun [--documents 5000] [--convert 300] [--batch 1000]
add_executable(session_longrun ${CMAKE_CURRENT_LIST_DIR}/session_longrun.cpp)
target_link_libraries(session_longrun PRIVATE pp_mainwindow pp_module uikit_testing)
target_compile_definitions(session_longrun PRIVATE
  PP_FIXTURES_DIR_DEFAULT="${PP_FIXTURES_DIR}" PP_STAGE_DIR_DEFAULT="${PP_STAGE_DIR}")
set_target_properties(session_longrun PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
pp_warnings(session_longrun)
foreach(staged pdf2swf rfxview optionstore)
  if(TARGET ${staged})
    add_dependencies(session_longrun ${staged})
  endif()
endforeach()
