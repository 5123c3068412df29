# The network check's sparse solver, Eigen, is header-only as well: copied from
# the host like the JSON library, and find_package(Eigen3) answered from there.
include(${CMAKE_CURRENT_LIST_DIR}/HostPackage.cmake)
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

gaspipe_host_package(eigen3 Eigen3::Eigen "${eigen_headers}" ${eigen_version})
