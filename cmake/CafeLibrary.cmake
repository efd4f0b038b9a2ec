# cafe_library(NAME DIR [DEPS ...]): a static library made of every .cpp under DIR.
# Files are globbed so that adding a source file needs no edit here.
function(cafe_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/sdl/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# cafe_test(NAME DIR [DEPS ...]): one GoogleTest program made of every .cpp under DIR.
function(cafe_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} cafe_testing GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE CAFE_ASSETS_DIR="${CAFE_ASSETS_DIR}"
                                             CAFE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
