# Every folder of sources is one target, and may include only from the folders whose targets it links.

# Collects the sources of the current folder, leaving out subfolders that are targets of their own.
function(_borvane_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    file(GLOB_RECURSE nested_lists */CMakeLists.txt)
    list(REMOVE_ITEM nested_lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(nested IN LISTS nested_lists)
        cmake_path(GET nested PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_borvane_link target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    _borvane_sources(sources)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY BORVANE_TARGETS ${target})
endfunction()

# borvane_library(NAME [USES targets that its headers expose] [LIBRARIES targets that only its sources see])
function(borvane_library name)
    add_library(${name} STATIC)
    _borvane_link(${name} ${ARGN})
endfunction()

# borvane_program(NAME [USES ...] [LIBRARIES ...])
function(borvane_program name)
    add_executable(${name})
    _borvane_link(${name} ${ARGN})
endfunction()

# borvane_tests(NAME [USES ...] [LIBRARIES ...]): a GoogleTest program, each of whose cases is a CTest test.
function(borvane_tests name)
    borvane_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Adds every subfolder that is a target.
function(borvane_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds a test that fails when a source includes a header of a target that its own target does not link.
function(borvane_add_layering_test)
    get_property(targets GLOBAL PROPERTY BORVANE_TARGETS)
    set(graph "set(targets \"${targets}\")\n")
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        get_target_property(links ${target} LINK_LIBRARIES)
        string(APPEND graph "set(${target}_sources \"${sources}\")\nset(${target}_links \"${links}\")\n")
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/LinkGraph.cmake "${graph}")
    add_test(NAME Layering COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
             -DGRAPH=${PROJECT_BINARY_DIR}/LinkGraph.cmake -P ${PROJECT_SOURCE_DIR}/CMake/CheckLayering.cmake)
endfunction()
