# GoogleTest for the Windows test program, built from Debian's sources (the Linux packages hold
# only Linux libraries). Its own CMake gives the same GTest:: targets as find_package(GTest).
set(GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
