# Debian's header-only libraries for the browser build. em++ must not see the whole system include
# folder (its own C library would clash with the system's), so only their folders are linked into
# one of ours.
set(web_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(lib nlohmann tweeny)
    if(NOT EXISTS "/usr/include/${lib}")
        message(FATAL_ERROR "/usr/include/${lib} is missing (scripts/web.sh installs it)")
    endif()
    file(CREATE_LINK "/usr/include/${lib}" "${web_headers}/${lib}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_headers}")
set(TWEENY_INCLUDE_DIR "${web_headers}" CACHE PATH "tweeny's headers" FORCE)
# Its coroutines are std::experimental's, which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
