# The browser build compiles against em++'s own system headers only, so the
# host's include folder cannot be searched. The command line's JSON library is
# header-only: its headers are copied from the host into a folder of their own,
# and find_package(nlohmann_json) is answered from there.
include(${CMAKE_CURRENT_LIST_DIR}/HostPackage.cmake)
find_path(GASPIPE_HOST_JSON_INCLUDE nlohmann/json.hpp
  PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT GASPIPE_HOST_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found on the host: install nlohmann-json3-dev")
endif()
set(json_headers "${CMAKE_BINARY_DIR}/host-headers")
file(COPY "${GASPIPE_HOST_JSON_INCLUDE}/nlohmann" DESTINATION "${json_headers}")

file(STRINGS "${GASPIPE_HOST_JSON_INCLUDE}/nlohmann/detail/abi_macros.hpp" version_lines
     REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) ")
string(REGEX REPLACE ".*MAJOR ([0-9]+).*MINOR ([0-9]+).*PATCH ([0-9]+).*" "\\1.\\2.\\3" json_version "${version_lines}")

gaspipe_host_package(nlohmann_json nlohmann_json::nlohmann_json "${json_headers}" ${json_version})
