# Installing the Linux game as a desktop game, and its Debian package.
#
#   <prefix>/games/lumenhall                  the program
#   <prefix>/share/lumenhall/                 lvl/ runs/ img/ snd/ lang/ and the initial sav/language
#   <prefix>/share/applications/, metainfo/, icons/hicolor/<n>x<n>/apps/, man/man6/, doc/lumenhall/
#
# The program finds its data relative to itself, so the whole tree can be moved. Saves go to
# $XDG_DATA_HOME/lumenhall/sav/ (see shell/folders.h).

include(GNUInstallDirs)

set(LUMENHALL_INSTALL_BINDIR games CACHE STRING
    "Folder of the installed program under the prefix (Debian puts games in games/)")
set(LUMENHALL_SCREENSHOT_URL "https://lumenhall.example.org/screenshot.png" CACHE STRING
    "Where software centres download the screenshot named in the AppStream metadata")
set(LUMENHALL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/lumenhall)

# The program looks for its data this way up from its own folder.
file(RELATIVE_PATH LUMENHALL_INSTALLED_DATA ${CMAKE_INSTALL_PREFIX}/${LUMENHALL_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${LUMENHALL_DATA_SUBDIR})
set_property(SOURCE src/shell/platform_linux.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             LUMENHALL_INSTALLED_DATA="${LUMENHALL_INSTALLED_DATA}")

set(APP_ID org.lumenhall.Lumenhall)
set(LINUX_DIR ${CMAKE_SOURCE_DIR}/data/linux)
configure_file(${LINUX_DIR}/${APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml
               @ONLY)

# Debian wants the manual page and the changelog compressed, without a time stamp.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/lumenhall.6.gz ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${LINUX_DIR}/lumenhall.6 > ${CMAKE_BINARY_DIR}/lumenhall.6.gz
  COMMAND gzip -9n -c ${LINUX_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${LINUX_DIR}/lumenhall.6 ${LINUX_DIR}/changelog
  VERBATIM)
add_custom_target(install_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/lumenhall.6.gz
                                           ${CMAKE_BINARY_DIR}/changelog.gz)

install(TARGETS lumenhall RUNTIME DESTINATION ${LUMENHALL_INSTALL_BINDIR})
install(DIRECTORY ${GAME_DIR}/lvl ${GAME_DIR}/runs ${GAME_DIR}/img ${GAME_DIR}/snd ${GAME_DIR}/lang
        DESTINATION ${LUMENHALL_DATA_SUBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/sav/language DESTINATION ${LUMENHALL_DATA_SUBDIR}/sav)
install(FILES ${LINUX_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 64 128 256)
  install(FILES ${ICON_DIR}/${size}x${size}/apps/lumenhall.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/lumenhall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${LINUX_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: lumenhall_<version>_amd64.deb.
set(CPACK_PACKAGE_NAME lumenhall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumenhall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle platformer in a hall of light")
set(CPACK_PACKAGE_DESCRIPTION
    "A small square hero crosses hand-made levels of walls, moving and falling\n\
blocks, lasers with mirrors and melting glass, teleporters, cloning machines,\n\
exploding creatures, arrows, spikes and electric arcs, up to a great tree.\n\
Keyboard or gamepad, window or full screen; each player keeps their own\n\
profiles.")
set(CPACK_PACKAGE_CONTACT "Lumenhall maintainers <maintainers@users.noreply.c-seed-a0d229aa.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the font is found through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
