# simula(<variable> <options>...) runs borinda-sim (SIM) with those options
# and leaves its "firma: ..." line in <variable>; another status, or no
# signature, fails the test with what it printed.
function(simula salida)
    execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE estado OUTPUT_VARIABLE texto
                    ERROR_VARIABLE errores)
    if(NOT estado EQUAL 0)
        message(FATAL_ERROR "borinda-sim ${ARGN}: estado ${estado}\n${texto}${errores}")
    endif()
    string(REGEX MATCH "firma: [0-9a-f]+" firma "${texto}")
    if(firma STREQUAL "")
        message(FATAL_ERROR "borinda-sim ${ARGN}: sin firma\n${texto}")
    endif()
    set(${salida} "${firma}" PARENT_SCOPE)
endfunction()
