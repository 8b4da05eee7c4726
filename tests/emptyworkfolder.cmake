# Empties a test's scratch folder before the test runs: what a run killed midway left there
# (temporary folders, partial files) never reaches the next run. Links are removed, not followed.
if(NOT FOLDER)
    message(FATAL_ERROR "FOLDER is not set")
endif()
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
