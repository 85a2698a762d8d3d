# How every target of the project is compiled and linked.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines, which the game is built on. "
                        "Install clang-19 (./play.sh does) and configure a fresh build folder.")
endif()

option(SHIMRA_SANITIZE "Build the game and its tests with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Game formulas depend on plain single precision: no fused multiply-add, no fast-math.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # Vectors are fine to copy, and this standard library's own stable_sort uses a function that it deprecates.
    add_compile_options(-Wno-range-loop-construct -Wno-deprecated-declarations)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Applies to the calling folder. The baker stays out, so that a sanitized build bakes as fast as any other.
macro(shimra_sanitize_folder)
    if(SHIMRA_SANITIZE)
        add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
endmacro()

# Collects the .cpp files below the given folders, so that adding a file needs no change to the build.
function(shimra_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Fails the build of `target` when a file in src/`folder` includes a project header outside the allowed folders. An
# optional fourth argument, such as "*.h", checks only the files that match it.
function(shimra_restrict_includes target folder allowed)
    set(pattern "${ARGV3}")
    if(pattern STREQUAL "")
        set(pattern "*")
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/${pattern}")
    list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_${folder}_includes.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/check_includes.sh" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${allowed}"
                "${pattern}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files}
        COMMENT "Checking what ${folder}/ includes"
        VERBATIM)
    target_sources(${target} PRIVATE "${stamp}")
endfunction()

# Makes a source folder appear as `name` beside the binaries, which is where they look for it.
function(shimra_link_beside_binaries folder name)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(REAL_PATH "${folder}" folder)
    file(REAL_PATH "${PROJECT_BINARY_DIR}" binaries)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${binaries}")
    file(CREATE_LINK "${folder}" "${PROJECT_BINARY_DIR}/${name}" SYMBOLIC)
endfunction()
