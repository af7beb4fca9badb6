# cmake -DNATIVE=<native game folder> -DGAME=<Windows game folder> -P copy-native-assets.cmake
foreach(dir img snd)
  if(NOT IS_DIRECTORY ${NATIVE}/${dir})
    message(FATAL_ERROR "${NATIVE}/${dir} is missing: build the native game first "
                        "(cmake -S . -B build && cmake --build build)")
  endif()
  file(COPY ${NATIVE}/${dir}/ DESTINATION ${GAME}/${dir})
endforeach()
