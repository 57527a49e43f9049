# velmarond_add_test_program(<name> FOLDER <tests/sub> [UI] [GL])
# One GoogleTest program per folder of tests/. Model programs link only the
# model library, so a widget dependency in the model stops them from building.
include(GoogleTest)

function(velmarond_add_test_program name)
  cmake_parse_arguments(ARG "UI;GL" "" "SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${VELMAROND_TEST_SUPPORT_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    VELMAROND_TEST_SHARE_DIR="${VELMAROND_TEST_DATA_DIR}"
    VELMAROND_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VELMAROND_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    VELMAROND_TEST_BIN_DIR="${VELMAROND_BIN_DIR}"
    VELMAROND_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(ARG_UI OR ARG_GL)
    target_link_libraries(${name} PRIVATE velmarond_ui Qt6::Test GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE VELMAROND_TEST_WIDGETS=1)
  else()
    target_link_libraries(${name} PRIVATE velmarond_model GTest::gtest GTest::gmock)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(ARG_GL)
    # OpenGL tests need a real X server (make test runs ctest under xvfb-run).
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS gl ENVIRONMENT "QT_QPA_PLATFORM=xcb;VELMAROND_GL_TEST=1")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
