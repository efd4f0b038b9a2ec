# The game's libraries register their components in static initialisers, so programs link them
# whole: a component that only scenes name must not be dropped by the linker. To keep every
# library in one whole-archive group, the libraries do not link each other; each program names
# all the game libraries it uses (cafe_link).

# cafe_library(NAME DIR [EXTERNAL_DEPS ...]): a static library of every .cpp under DIR.
# Files are globbed so that adding a source file needs no edit here.
function(cafe_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/sdl/")
  if(NOT sources)  # a subsystem folder that holds only headers so far
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${sources}" "")
  endif()
  add_library(${name} STATIC ${sources})
  # Most files reach the JSON library through the field codecs; parse it once per library.
  target_precompile_headers(${name} PRIVATE <nlohmann/json.hpp>)
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# cafe_link(TARGET LIB ...): links the game libraries whole, in one group.
function(cafe_link target)
  string(REPLACE ";" "," libs "${ARGN}")
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libs}>")
endfunction()

set(CAFE_GAME_LIBS cafe_menus cafe_tutorials cafe_day cafe_kitchen cafe_services cafe_audio cafe_data cafe_core cafe_platform)

# cafe_test(NAME DIR [GAME_LIBS ...]): one GoogleTest program of every .cpp under DIR.
function(cafe_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)  # a test folder with no test yet
    return()
  endif()
  add_executable(${name} ${sources})
  cafe_link(${name} ${ARGN} cafe_testing)
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  # Every test file reads these large headers; parsed once per program instead of once per file.
  target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
  target_compile_definitions(${name} PRIVATE CAFE_ASSETS_DIR="${CAFE_ASSETS_DIR}"
                                             CAFE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
