# The tournament script reads the simulator's report: a small grid twice with
# the same seeds gives the same tables, every cell filled.
foreach(vez 1 2)
    execute_process(COMMAND ${PYTHON} ${TORNEO} --sim ${SIM} --semilla 5 --partidas-nivel 6
                            --partidas-personaje 3 --partidas-azar 10
                    RESULT_VARIABLE estado OUTPUT_VARIABLE tabla_${vez} ERROR_VARIABLE errores)
    if(NOT estado EQUAL 0)
        message(FATAL_ERROR "torneo.py: estado ${estado}\n${errores}")
    endif()
    string(REGEX REPLACE "Tiempo: [0-9]+ s" "" tabla_${vez} "${tabla_${vez}}")
endforeach()
if(NOT tabla_1 STREQUAL tabla_2)
    message(FATAL_ERROR "la misma rejilla da tablas distintas:\n${tabla_1}\n---\n${tabla_2}")
endif()
string(REGEX MATCHALL "\n\\| (nivel|personaje|reglas|--igualar)[^\n]*" filas "${tabla_1}")
list(LENGTH filas n)
if(NOT n EQUAL 46)
    message(FATAL_ERROR "se esperaban 46 celdas y hay ${n}:\n${tabla_1}")
endif()
