# Builds the fuzz targets with clang in their own folder and runs each briefly.
# Called by ctest with SOURCE (the fuzz folder), BINARY, CLANG and GENERATOR.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
          -DCMAKE_CXX_COMPILER=${CLANG} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring the fuzz targets failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()
foreach(fuzzer FormulaFuzzer NumberTextFuzzer)
  execute_process(
    COMMAND ${BINARY}/${fuzzer} -runs=20000 -seed=1 -artifact_prefix=${BINARY}/
    RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "${fuzzer} found a fault; the input is in ${BINARY}")
  endif()
endforeach()
