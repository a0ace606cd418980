# The person at seat 1 and at seat 2: whole matches play, and the history
# keeps every seat's true number. The person's words (its mus, its discard
# by the panel's marks, its openings) are that seat's, and no other seat's;
# its seat discards as the person does, never as a character. Then the bad
# values of --asiento-humano are refused with status 2.
cmake_minimum_required(VERSION 3.25)

foreach(asiento 1 2)
    set(historial "${TRABAJO}/asiento_humano_${asiento}.txt")
    execute_process(COMMAND ${SIM} --partidas 5 --semilla 11 --asiento-humano ${asiento}
                            --historial ${historial}
                    RESULT_VARIABLE estado OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
    if(NOT estado EQUAL 0 OR NOT texto MATCHES "^partidas: 5\n")
        message(FATAL_ERROR "--asiento-humano ${asiento}: estado ${estado}\n${texto}${errores}")
    endif()
    file(READ ${historial} lineas)
    string(REPLACE "${asiento}" "" otros "0123")
    foreach(propia "Jug${asiento} = Mus\n" "Jug${asiento} = No mus\n" "Jug${asiento}: Descarta "
                   "Jug${asiento}: Paso\n")
        string(FIND "${lineas}" "${propia}" donde)
        if(donde EQUAL -1)
            message(FATAL_ERROR "--asiento-humano ${asiento}: falta \"${propia}\" en ${historial}")
        endif()
    endforeach()
    foreach(ajena "Jug[${otros}]: Descarta " "Jug[${otros}]: Paso\n" "Jug[${otros}] = Mus\n"
                  "Jug${asiento}: Se descarta ")
        if(lineas MATCHES "${ajena}")
            message(FATAL_ERROR "--asiento-humano ${asiento}: \"${CMAKE_MATCH_0}\" en ${historial}")
        endif()
    endforeach()
endforeach()

foreach(mala 4 -1 uno)
    execute_process(COMMAND ${SIM} --asiento-humano ${mala} RESULT_VARIABLE estado
                    OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
    if(NOT estado EQUAL 2 OR NOT errores MATCHES "--asiento-humano")
        message(FATAL_ERROR "--asiento-humano ${mala}: estado ${estado}\n${texto}${errores}")
    endif()
endforeach()
