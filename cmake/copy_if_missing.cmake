# Copies SRC to DST unless DST exists: the settings file beside the built
# program keeps the choices made while running it.
if(NOT EXISTS "${DST}")
  configure_file("${SRC}" "${DST}" COPYONLY)
endif()
