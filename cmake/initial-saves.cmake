# Puts the initial save files (French as the interface language) into a game folder's sav/, each
# only where the folder has none yet: a rebuild must never overwrite a player's choice.
# Usage: cmake -DSOURCE=<data/sav> -DSAV=<game folder>/sav -P initial-saves.cmake
file(MAKE_DIRECTORY ${SAV})
file(GLOB initial RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name ${initial})
  if(NOT EXISTS ${SAV}/${name})
    file(COPY ${SOURCE}/${name} DESTINATION ${SAV})
  endif()
endforeach()
