# The network check's sparse solver, Eigen, is header-only as well: copied from
# the host like the JSON library, and find_package(Eigen3) answered from there.
find_path(GASPIPE_HOST_EIGEN_INCLUDE Eigen/SparseCholesky
  PATHS /usr/include/eigen3 /usr/local/include/eigen3 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT GASPIPE_HOST_EIGEN_INCLUDE)
  message(FATAL_ERROR "Eigen/SparseCholesky not found on the host: install libeigen3-dev")
endif()
set(eigen_headers "${CMAKE_BINARY_DIR}/host-headers/eigen3")
file(COPY "${GASPIPE_HOST_EIGEN_INCLUDE}/Eigen" DESTINATION "${eigen_headers}")

file(STRINGS "${GASPIPE_HOST_EIGEN_INCLUDE}/Eigen/src/Core/util/Macros.h" version_lines
     REGEX "#define EIGEN_(WORLD|MAJOR|MINOR)_VERSION ")
string(REGEX REPLACE ".*WORLD_VERSION ([0-9]+).*MAJOR_VERSION ([0-9]+).*MINOR_VERSION ([0-9]+).*" "\\1.\\2.\\3"
       eigen_version "${version_lines}")

file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/eigen3-config.cmake"
"if(NOT TARGET Eigen3::Eigen)
  add_library(Eigen3::Eigen INTERFACE IMPORTED)
  set_target_properties(Eigen3::Eigen PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${eigen_headers}\")
endif()
")
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/eigen3-config-version.cmake"
"set(PACKAGE_VERSION ${eigen_version})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
")
