# Runs the app once and checks how it ended:
#   cmake -DPROGRAM=... -DARGS="a|b" -DEXPECT_CODE=2 [-DEXPECT_ERROR=regex] [-DEXPECT_OUTPUT=regex]
#         -DWORK_DIR=... -P run_app.cmake
# Every run gets a user data directory of its own under WORK_DIR, removed afterwards, so runs in
# parallel never share saved games and nothing is left in the build tree.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(RANDOM LENGTH 10 suffix)
set(user_data "${WORK_DIR}/user_data_${suffix}")
file(MAKE_DIRECTORY "${user_data}")
set(ENV{TABLESIDE_USER_DATA} "${user_data}")
execute_process(COMMAND "${PROGRAM}" ${ARGS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 50)
file(REMOVE_RECURSE "${user_data}")
message("exit: ${code}\nstdout:\n${out}\nstderr:\n${err}")
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
    message(FATAL_ERROR "expected exit code ${EXPECT_CODE}, got ${code}")
endif()
if(DEFINED EXPECT_ERROR AND NOT err MATCHES "${EXPECT_ERROR}")
    message(FATAL_ERROR "stderr does not match: ${EXPECT_ERROR}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT out MATCHES "${EXPECT_OUTPUT}")
    message(FATAL_ERROR "stdout does not match: ${EXPECT_OUTPUT}")
endif()
