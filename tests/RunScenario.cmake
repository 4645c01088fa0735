# Plays one scenario file headless against a fresh store of its own.
# A scenario may name extra options on a first line of the form "#! --option value ...", and on
# the line after it, "#!sanitized --option value ...", options for the sanitizer build only
# (the same rules played at a coarser frame step, where a long simulated span costs too much).
get_filename_component(name ${SCENARIO} NAME_WE)
string(MD5 tag ${SCENARIO})
set(dir ${WORKDIR}/${name}-${tag})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(STRINGS ${SCENARIO} head LIMIT_COUNT 2)
set(extra "")
foreach(line IN LISTS head)
  if(line MATCHES "^#!sanitized(.*)$")
    if(SANITIZED)
      separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
      list(APPEND extra ${more})
    endif()
  elseif(line MATCHES "^#!(.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra ${more})
  endif()
endforeach()
execute_process(
  COMMAND ${TOLVANE} --headless --store ${dir}/store.db ${extra} --scenario ${SCENARIO}
  WORKING_DIRECTORY ${dir}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed (exit ${rc})")
endif()
