# The browser build compiles against em++'s own system headers only, so the
# host's include folder cannot be searched. The command line's JSON library is
# header-only: its headers are copied from the host into a folder of their own,
# and find_package(nlohmann_json) is answered from there.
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

file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake"
"if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${json_headers}\")
endif()
")
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config-version.cmake"
"set(PACKAGE_VERSION ${json_version})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
")
