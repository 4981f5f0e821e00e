# Compresses SRC into DST the way Debian ships documents and manual pages:
# the best compression and no name or time stamp, so that two builds of
# the same file give the same bytes.
execute_process(COMMAND gzip -9 -n -c "${SRC}" OUTPUT_FILE "${DST}" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${DST}")
  message(FATAL_ERROR "gzip could not compress ${SRC}")
endif()
