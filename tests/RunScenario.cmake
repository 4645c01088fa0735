# Plays one scenario file headless against a fresh store of its own.
# A scenario may name extra options on a first line of the form "#! --option value ...".
get_filename_component(name ${SCENARIO} NAME_WE)
string(MD5 tag ${SCENARIO})
set(dir ${WORKDIR}/${name}-${tag})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(STRINGS ${SCENARIO} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^#!(.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${TOLVANE} --headless --store ${dir}/store.db ${extra} --scenario ${SCENARIO}
  WORKING_DIRECTORY ${dir}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed (exit ${rc})")
endif()
