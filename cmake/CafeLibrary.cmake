# The game's layers, bottom to top (README, Layout). A layer's code includes its own folder and
# the folders below it, never one above: each library compiles against a view of src/ that holds
# only those folders, so an include that points up fails to build. tools/check_layers.sh says the
# same of every #include line, with the file and the line, in the test command.
set(CAFE_LAYERS platform core widgets data audio windows services scenes kitchen day tutorials
                menus app)

# The game's libraries register their components in static initialisers, so programs link them
# whole: a component that only scenes name must not be dropped by the linker. Every library links
# the libraries below it, always whole, and programs name the libraries they use (cafe_link).

# The folder of symbolic links that layer LAYER compiles against: src/<folder> for its own folder
# and every folder below it.
function(cafe_layer_view layer out_var)
  list(FIND CAFE_LAYERS ${layer} position)
  if(position LESS 0)
    message(FATAL_ERROR "cafe_layer_view: ${layer} is not one of the layers: ${CAFE_LAYERS}")
  endif()
  set(view "${CMAKE_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${view}")
  foreach(i RANGE 0 ${position})
    list(GET CAFE_LAYERS ${i} folder)
    if(NOT EXISTS "${view}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  set(${out_var} "${view}" PARENT_SCOPE)
endfunction()

# The libraries of the layers below LAYER (nearest first), for linking.
function(cafe_layers_below layer out_var)
  list(FIND CAFE_LAYERS ${layer} position)
  set(below "")
  math(EXPR last "${position} - 1")
  if(last GREATER_EQUAL 0)
    foreach(i RANGE ${last} 0 -1)
      list(GET CAFE_LAYERS ${i} folder)
      list(APPEND below cafe_${folder})
    endforeach()
  endif()
  set(${out_var} "${below}" PARENT_SCOPE)
endfunction()

# cafe_library(NAME DIR [EXTERNAL_DEPS ...]): the static library of layer NAME (cafe_<layer>), of
# every .cpp under DIR. Files are globbed so that adding a source file needs no edit here.
function(cafe_library name dir)
  string(REGEX REPLACE "^cafe_" "" layer ${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/sdl/")
  if(NOT sources)  # a subsystem folder that holds only headers so far
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${sources}" "")
  endif()
  add_library(${name} STATIC ${sources})
  # Most files reach the JSON library through the field codecs; parse it once per library.
  target_precompile_headers(${name} PRIVATE <nlohmann/json.hpp>)
  cafe_layer_view(${layer} view)
  target_include_directories(${name} PRIVATE "${view}")
  cafe_layers_below(${layer} below)
  target_link_libraries(${name} PUBLIC ${below})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# cafe_link(TARGET LIB ...): a program (the game, a test, a tool) of these game libraries, linked
# whole; a program sees every folder of src/.
function(cafe_link target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  # Every game library the program links, named here or reached through another, goes in whole.
  string(REPLACE ";" "," libs "${CAFE_ALL_LIBS}")
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${libs}")
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/src")
endfunction()

# Every library of the game, the program's own (cafe_app) and the tests' support among them.
set(CAFE_ALL_LIBS cafe_app cafe_testing cafe_sdl cafe_sdl_audio)
foreach(layer ${CAFE_LAYERS})
  list(APPEND CAFE_ALL_LIBS cafe_${layer})
endforeach()
list(REMOVE_DUPLICATES CAFE_ALL_LIBS)

set(CAFE_GAME_LIBS cafe_menus cafe_tutorials cafe_day cafe_kitchen cafe_scenes cafe_services
                   cafe_windows cafe_audio cafe_data cafe_widgets cafe_core cafe_platform)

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
