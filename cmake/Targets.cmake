# Every target is a folder: its sources are whatever lies in it, so adding a file needs no edit here.

function(desk_sources variable)
    set(patterns)
    foreach(folder ${ARGN})
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A precompiled header can only be reused under identical flags, so all targets take theirs from desk_options.
function(desk_precompiled name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE desk_options ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()

function(desk_configure target precompiled)
    target_link_libraries(${target} PRIVATE desk_options)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# desk_library(NAME KIND [FOLDERS ...] [LINK ...]); the folder defaults to the current one.
function(desk_library name kind)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    desk_sources(sources ${arg_FOLDERS})
    file(CONFIGURE OUTPUT ${name}_empty.cpp CONTENT "\n")
    add_library(${name} ${kind} ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    desk_configure(${name} desk_pch)
endfunction()

# A library that is loaded by name at run time: build/<preset>/lib/derivdesk/NAME.so.
function(desk_loadable name)
    desk_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${DERIVDESK_LIBRARY_FOLDER})
endfunction()
