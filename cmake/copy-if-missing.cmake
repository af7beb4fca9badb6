# Copies SRC to DST unless DST exists: a player's file in the game folder is never replaced.
if(NOT EXISTS ${DST})
  file(COPY_FILE ${SRC} ${DST})
endif()
