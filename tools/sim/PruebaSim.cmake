# Runs borinda-sim in every rule variant, checks that the same seed gives the
# same signature and a different seed another, and that a bad value, an
# unknown option, a folder it cannot write or a saved match that is not there
# is refused with status 2 and a one-line message naming the option. The
# Maestro's seatings have their own test (PruebaMaestroSentado.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/SimulaFirma.cmake)

foreach(variante "--reyes;4" "--reyes;8" "--piedras;40" "--vacas;0" "--vacas;3"
                 "--treintayuna;no" "--nivel;0" "--nivel;3" "--personajes;10,11,12")
    simula(firma --partidas 20 --semilla 3 ${variante})
endforeach()

simula(primera --partidas 30 --semilla 7)
simula(segunda --partidas 30 --semilla 7)
simula(otra --partidas 30 --semilla 8)
if(NOT primera STREQUAL segunda)
    message(FATAL_ERROR "la misma semilla da firmas distintas: ${primera} / ${segunda}")
endif()
if(primera STREQUAL otra)
    message(FATAL_ERROR "semillas distintas dan la misma firma: ${primera}")
endif()

# Seat 0 through the panel, sensible or at random, is as reproducible as the
# random legal seat 0 of the bare engine, and plays differently from it.
foreach(humano jugador azar legal)
    simula(primera_${humano} --partidas 30 --semilla 7 --humano ${humano})
    simula(segunda --partidas 30 --semilla 7 --humano ${humano})
    if(NOT primera_${humano} STREQUAL segunda)
        message(FATAL_ERROR "--humano ${humano}: la misma semilla da firmas distintas")
    endif()
endforeach()
if(primera_jugador STREQUAL primera_legal OR primera_azar STREQUAL primera_legal)
    message(FATAL_ERROR "el asiento 0 del panel juega como el asiento al azar")
endif()

# Each side seated as asked: every seating is reproducible and plays
# differently from the characters' table; seat 0's pair deciding as the other
# pair does changes the bare engine's play.
simula(personajes --partidas 30 --semilla 7)
foreach(mesa "--companero;legal" "--companero;jugador" "--rivales;legal"
             "--humano;jugador;--companero;jugador;--pareja-rival;12"
             "--nivel;0;--rasgos-nivel;farol,mus" "--nivel;0;--lado-nivel;rivales")
    simula(primera ${mesa} --partidas 30 --semilla 7)
    simula(segunda ${mesa} --partidas 30 --semilla 7)
    if(NOT primera STREQUAL segunda OR primera STREQUAL personajes)
        message(FATAL_ERROR "${mesa}: ${primera} / ${segunda}, con personajes ${personajes}")
    endif()
endforeach()
simula(desnudo --partidas 30 --semilla 7 --humano legal --asientos azar)
simula(igualada --partidas 30 --semilla 7 --humano legal --asientos azar --igualar todo)
if(igualada STREQUAL desnudo)
    message(FATAL_ERROR "--igualar todo no cambia el juego de los asientos al azar")
endif()

execute_process(COMMAND ${SIM} --help RESULT_VARIABLE estado OUTPUT_VARIABLE texto)
if(NOT estado EQUAL 0 OR NOT texto MATCHES "^uso: borinda-sim.*--companero.*--igualar")
    message(FATAL_ERROR "borinda-sim --help: estado ${estado}\n${texto}")
endif()

# A script that runs out ends the run loudly, saying what the panel offered.
set(guion ${CMAKE_CURRENT_BINARY_DIR}/guion_corto.txt)
file(WRITE ${guion} "# sin respuestas\n")
execute_process(COMMAND ${SIM} --partidas 1 --humano guion:${guion} RESULT_VARIABLE estado
                OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
file(REMOVE ${guion})
if(NOT estado EQUAL 1 OR NOT errores MATCHES "Guion del humano: .*el panel ofrece")
    message(FATAL_ERROR "un guion agotado: estado ${estado}\n${errores}")
endif()

foreach(mala "--humano;nadie" "--humano;guion:/no/existe" "--piedras;35" "--vacas;2" "--reyes;5" "--treintayuna;quizas" "--nivel;4"
             "--partidas;cero" "--semilla;-1" "--colores;2" "--personajes;2,2,3"
             "--personajes;1,2" "--personajes;1,2,15" "--asientos;todos" "--companero;nadie"
             "--rivales;todos" "--pareja-rival;13" "--rasgos-nivel;suerte" "--rasgos-nivel;mus,mus" "--lado-nivel;arriba" "--igualar;nada"
             "--asientos;azar;--companero;jugador" "--pareja-rival;3;--rivales;legal"
             "--personajes;1,2,3;--asientos;azar" "--rasgos-nivel;farol;--asientos;azar"
             "--muestras;0;--rivales;maestros" "--muestras;10001;--companero;maestro"
             "--muestras;diez;--humano;maestro" "--muestras;50" "--desconocida" "palabra"
             "--carpeta;/dev/null" "--carpeta;/proc/borinda" "--cargar;NoExiste.sav")
    execute_process(COMMAND ${SIM} ${mala} RESULT_VARIABLE estado OUTPUT_VARIABLE texto
                    ERROR_VARIABLE errores)
    list(GET mala 0 opcion)
    if(NOT estado EQUAL 2 OR NOT texto STREQUAL "")
        message(FATAL_ERROR "borinda-sim ${mala}: estado ${estado}, se esperaba 2 y nada más\n${texto}")
    endif()
    if(mala STREQUAL "--desconocida" AND NOT errores MATCHES "desconocida: --desconocida\n$")
        message(FATAL_ERROR "una opción desconocida no se dice como tal: ${errores}")
    endif()
    string(FIND "${errores}" "${opcion}" donde)
    string(REGEX MATCHALL "\n" saltos "${errores}")
    list(LENGTH saltos lineas)
    if(donde EQUAL -1 OR NOT lineas EQUAL 1)
        message(FATAL_ERROR "borinda-sim ${mala}: el error no es una línea que nombre ${opcion}: ${errores}")
    endif()
endforeach()
