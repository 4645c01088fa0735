# Installs the build into a fresh prefix and plays SCENARIO with the installed binary from an
# unrelated working folder, with no TOLVANE_ASSETS set: the tree must find its own data.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORKDIR}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (exit ${rc})")
endif()
if(NOT EXISTS ${WORKDIR}/prefix/share/tolvane/assets/i18n/strings.tsv)
  message(FATAL_ERROR "the installed tree has no data under share/tolvane/assets")
endif()
set(ENV{TOLVANE_ASSETS} "")
set(ENV{LANG} "en_US.UTF-8")
set(ENV{LC_ALL} "")
set(ENV{LC_MESSAGES} "")
set(ENV{LANGUAGE} "")
execute_process(
  COMMAND ${WORKDIR}/prefix/bin/tolvane --headless --store ${WORKDIR}/elsewhere/store.db --scenario ${SCENARIO}
  WORKING_DIRECTORY ${WORKDIR}/elsewhere
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed binary failed the scenario (exit ${rc})")
endif()
