# The sources in and below a folder, but for its main.cpp.
function(quendle_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of a folder, which may hold only headers.
function(quendle_library name folder)
    quendle_sources(sources ${folder})
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/generated/Empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
endfunction()

function(quendle_program name main library)
    file(GLOB source CONFIGURE_DEPENDS ${main})
    if(source)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${library})
    endif()
endfunction()
