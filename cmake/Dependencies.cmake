# Every third-party library, as imported targets under deps::.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(SDL2 CONFIG REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 2 CONFIG REQUIRED)

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
# GL ES 3 headers and loader; SDL makes the context through EGL itself.
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)

# Recast/Detour ship neither a .pc nor a config package.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  add_library(deps::${lib} UNKNOWN IMPORTED)
  set_target_properties(deps::${lib} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(deps::asio INTERFACE IMPORTED)
set_target_properties(deps::asio PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ASIO_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS "ASIO_STANDALONE"
  INTERFACE_LINK_LIBRARIES Threads::Threads)

add_library(deps::stb ALIAS PkgConfig::STB)
add_library(deps::bullet ALIAS PkgConfig::BULLET)
add_library(deps::lz4 ALIAS PkgConfig::LZ4)
add_library(deps::polyclipping ALIAS PkgConfig::POLYCLIPPING)
add_library(deps::glesv2 ALIAS PkgConfig::GLESV2)

if(CROWD_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # cpp-httplib is a compiled library: its .pc flags decide class layouts.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  add_library(deps::httplib ALIAS PkgConfig::HTTPLIB)
endif()
if(CROWD_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
