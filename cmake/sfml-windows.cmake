# SFML for the Windows program: Debian has none, so the release sources in third_party/ are built
# once as static libraries into this build folder, at configure time, and found from there.
set(SFML_ARCHIVE ${CMAKE_SOURCE_DIR}/third_party/sfml-2.5.1-src.tar.gz)
set(SFML_WIN_ROOT ${CMAKE_BINARY_DIR}/sfml)
set(SFML_WIN_PREFIX ${SFML_WIN_ROOT}/install)
set(SFML_WIN_OPTIONS
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DSFML_USE_STATIC_STD_LIBS=ON
  -DSFML_BUILD_NETWORK=OFF
  -DSFML_BUILD_EXAMPLES=OFF
  -DSFML_BUILD_DOCS=OFF
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_INSTALL_PREFIX=${SFML_WIN_PREFIX})

# A changed archive or changed options build it again.
file(SHA256 ${SFML_ARCHIVE} archive_hash)
string(SHA256 SFML_WIN_STAMP "${archive_hash};${SFML_WIN_OPTIONS}")
set(stamp_file ${SFML_WIN_ROOT}/built.stamp)
set(old_stamp "")
if(EXISTS ${stamp_file})
  file(READ ${stamp_file} old_stamp)
endif()

if(NOT old_stamp STREQUAL SFML_WIN_STAMP)
  message(STATUS "Building static SFML for Windows in ${SFML_WIN_ROOT} (once)")
  file(REMOVE_RECURSE ${SFML_WIN_ROOT})
  file(MAKE_DIRECTORY ${SFML_WIN_ROOT}/src)
  file(ARCHIVE_EXTRACT INPUT ${SFML_ARCHIVE} DESTINATION ${SFML_WIN_ROOT}/src)
  set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  if(NOT jobs)
    set(jobs 2)
  endif()
  foreach(step
      "${CMAKE_COMMAND};-S;${SFML_WIN_ROOT}/src;-B;${SFML_WIN_ROOT}/build;${SFML_WIN_OPTIONS};-DOPENAL_LIBRARY=${SFML_WIN_ROOT}/src/extlibs/libs-mingw/x64/libopenal32.a"
      "${CMAKE_COMMAND};--build;${SFML_WIN_ROOT}/build;--parallel;${jobs}"
      "${CMAKE_COMMAND};--install;${SFML_WIN_ROOT}/build")
    execute_process(COMMAND ${step} RESULT_VARIABLE failed OUTPUT_FILE ${SFML_WIN_ROOT}/build.log
                    ERROR_FILE ${SFML_WIN_ROOT}/build.log)
    if(failed)
      file(READ ${SFML_WIN_ROOT}/build.log log)
      message(FATAL_ERROR "Building SFML for Windows failed:\n${log}")
    endif()
  endforeach()
  # Its CMake file names the GL library as on Windows' case-blind disks; mingw's is lower-case.
  set(deps ${SFML_WIN_PREFIX}/lib/cmake/SFML/SFMLConfigDependencies.cmake)
  file(READ ${deps} text)
  string(REPLACE "\"OpenGL32\"" "\"opengl32\"" text "${text}")
  file(WRITE ${deps} "${text}")
  file(WRITE ${stamp_file} "${SFML_WIN_STAMP}")
endif()

set(SFML_STATIC_LIBRARIES TRUE)
set(SFML_DIR ${SFML_WIN_PREFIX}/lib/cmake/SFML CACHE PATH "SFML for Windows" FORCE)
set(SFML_WIN_OPENAL_DLL ${SFML_WIN_PREFIX}/bin/openal32.dll)
