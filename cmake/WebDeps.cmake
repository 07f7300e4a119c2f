# The WebAssembly build's libraries, under the names the native build finds them by.
# Header-only ones (nlohmann-json, glm, CLI11, stb) come from Debian's include folders; Bullet and SQLite
# are compiled from Debian's source packages, fetched into the build tree.

set(PW_WEB_DEPS "${CMAKE_BINARY_DIR}/_deps")
execute_process(COMMAND "${CMAKE_SOURCE_DIR}/scripts/fetch-sources" "${PW_WEB_DEPS}"
                RESULT_VARIABLE fetch_result)
if(NOT fetch_result EQUAL 0)
    message(FATAL_ERROR "could not fetch the Bullet and SQLite sources")
endif()

# Only the header folders of the host's packages, never /usr/include itself (its C library
# headers are not the WebAssembly ones).
set(PW_WEB_HEADERS "${PW_WEB_DEPS}/include")
file(MAKE_DIRECTORY "${PW_WEB_HEADERS}")
foreach(dir nlohmann glm CLI stb)
    if(NOT EXISTS "/usr/include/${dir}")
        message(FATAL_ERROR "/usr/include/${dir} is missing (run scripts/bootstrap)")
    endif()
    file(CREATE_LINK "/usr/include/${dir}" "${PW_WEB_HEADERS}/${dir}" SYMBOLIC)
endforeach()

add_library(pw_web_headers INTERFACE)
target_include_directories(pw_web_headers SYSTEM INTERFACE "${PW_WEB_HEADERS}"
                                                           "${CMAKE_SOURCE_DIR}/cmake/web-include")
target_compile_options(pw_web_headers INTERFACE -Wno-deprecated-experimental-coroutine)
add_library(nlohmann_json::nlohmann_json ALIAS pw_web_headers)
add_library(glm::glm ALIAS pw_web_headers)
add_library(CLI11::CLI11 ALIAS pw_web_headers)
add_library(pw_stb STATIC "${CMAKE_SOURCE_DIR}/cmake/WebStb.c")
target_link_libraries(pw_stb PUBLIC pw_web_headers)
target_compile_options(pw_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS pw_stb)

set(bullet_src "${PW_WEB_DEPS}/bullet/src")
file(GLOB_RECURSE bullet_sources "${bullet_src}/LinearMath/*.cpp"
     "${bullet_src}/BulletCollision/*.cpp" "${bullet_src}/BulletDynamics/*.cpp")
add_library(pw_bullet STATIC ${bullet_sources})
target_include_directories(pw_bullet SYSTEM PUBLIC "${bullet_src}")
target_compile_options(pw_bullet PRIVATE -w)
add_library(PkgConfig::BULLET ALIAS pw_bullet)

add_library(pw_sqlite STATIC "${PW_WEB_DEPS}/sqlite/sqlite3.c")
set_source_files_properties("${PW_WEB_DEPS}/sqlite/sqlite3.c" PROPERTIES LANGUAGE C)
target_include_directories(pw_sqlite SYSTEM PUBLIC "${PW_WEB_DEPS}/sqlite")
# One thread, no extensions loaded at run time.
target_compile_definitions(pw_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                             SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(pw_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS pw_sqlite)
