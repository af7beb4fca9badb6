# The Windows game folder: the same layout as the Linux one, plus what Windows lacks (the font,
# OpenAL's DLL), and the zip a Windows player unpacks.

# The pictures and sounds are the native generators' output, not cross-built: the native build
# (build/ by default) must have been built first.
set(LUMENHALL_NATIVE_GAME_DIR ${CMAKE_SOURCE_DIR}/build/game CACHE PATH
    "Game folder of the native build whose generated img/ and snd/ the Windows folder reuses")
set(LUMENHALL_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "Font shipped with the Windows program (no fontconfig there)")
set(LUMENHALL_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
    "Licence text of that font")

add_custom_target(windows_game_data ALL
  COMMAND ${CMAKE_COMMAND} -DNATIVE=${LUMENHALL_NATIVE_GAME_DIR} -DGAME=${GAME_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/copy-native-assets.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${LUMENHALL_FONT_FILE} ${GAME_DIR}/img/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${LUMENHALL_FONT_LICENCE} ${GAME_DIR}/img/DejaVuSans-LICENCE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${SFML_WIN_OPENAL_DLL} ${GAME_DIR}/openal32.dll
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-2 ${GAME_DIR}/OpenAL-LICENCE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/third_party/OpenAL-NOTICE.txt
          ${GAME_DIR}/OpenAL-NOTICE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${SFML_WIN_ROOT}/src/license.md ${GAME_DIR}/SFML-LICENCE.md
  COMMENT "Adding the generated pictures and sounds, the font and OpenAL to the Windows folder")
add_dependencies(windows_game_data game_data)
add_dependencies(lumenhall windows_game_data)

# A double-click starts the game without a console window.
set_target_properties(lumenhall PROPERTIES WIN32_EXECUTABLE ON)

# lumenhall-win.zip: the game folder as a folder "Lumenhall", with only the initial saves in it.
set(WIN_PACKAGE_ROOT ${CMAKE_BINARY_DIR}/package)
add_custom_target(package_win
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIN_PACKAGE_ROOT}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_DIR} ${WIN_PACKAGE_ROOT}/Lumenhall
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIN_PACKAGE_ROOT}/Lumenhall/sav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIN_PACKAGE_ROOT}/Lumenhall/sav
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data/sav/language
          -DDST=${WIN_PACKAGE_ROOT}/Lumenhall/sav/language -P ${CMAKE_SOURCE_DIR}/cmake/copy-if-missing.cmake
  COMMAND ${CMAKE_STRIP} ${WIN_PACKAGE_ROOT}/Lumenhall/lumenhall.exe
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/lumenhall-win.zip
  COMMAND ${CMAKE_COMMAND} -E chdir ${WIN_PACKAGE_ROOT}
          ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/lumenhall-win.zip --format=zip Lumenhall
  COMMENT "Writing ${CMAKE_BINARY_DIR}/lumenhall-win.zip")
add_dependencies(package_win lumenhall)
