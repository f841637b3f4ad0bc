# Collects the C++ sources below FOLDER, less those below the sub-folder EXCEPT.
function(qz_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;EXCEPT" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${ARG_EXCEPT}/")
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the module: a static library of everything below FOLDER.
function(qz_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;EXCEPT" "USES;PRIVATE")
    qz_sources(sources FOLDER ${ARG_FOLDER} EXCEPT "${ARG_EXCEPT}")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})

    file(REAL_PATH ${ARG_FOLDER} folder)
    file(REAL_PATH ${PROJECT_SOURCE_DIR}/src root)
    file(RELATIVE_PATH folder ${root} ${folder})
    set(visible ${folder})
    foreach(used IN LISTS ARG_USES)
        get_property(below GLOBAL PROPERTY QZ_VISIBLE_${used})
        list(APPEND visible ${below})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY QZ_VISIBLE_${name} ${visible})
    list(JOIN visible "," visible)
    set_property(GLOBAL APPEND PROPERTY QZ_LAYERS ${folder}=${visible})
endfunction()

# All headers share one include root, so the compiler cannot hold the layers declared so far to their USES. This does.
function(qz_check_layers name)
    get_property(layers GLOBAL PROPERTY QZ_LAYERS)
    add_custom_target(${name} ALL
        COMMAND ${QZ_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src ${layers}
        COMMENT "Checking that includes point down the layers"
        VERBATIM)
endfunction()

# For a program that loads libqzgames.so and also holds the development server. Each has its own copy of the message
# classes, and one protobuf run-time refuses to register a schema twice, so the program gets a private run-time.
function(qz_private_protobuf target)
    find_library(PROTOBUF_ARCHIVE libprotobuf.a REQUIRED)
    target_link_options(${target} PRIVATE
        LINKER:--whole-archive,${PROTOBUF_ARCHIVE},--no-whole-archive,--exclude-libs,libprotobuf.a)
    target_link_libraries(${target} PRIVATE ZLIB::ZLIB)
endfunction()
