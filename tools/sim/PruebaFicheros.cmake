# The simulator's files carry over from run to run: a second run reads the
# options and the records the first one wrote, and a match saved in one run
# is continued in the next with the same score, then its file is deleted.
set(carpeta "${TRABAJO}/sim-ficheros")
file(REMOVE_RECURSE "${carpeta}")

function(simula salida)
    execute_process(COMMAND ${SIM} --carpeta ${carpeta} ${ARGN} RESULT_VARIABLE estado
                    OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
    if(NOT estado EQUAL 0)
        message(FATAL_ERROR "borinda-sim ${ARGN}: estado ${estado}\n${texto}${errores}")
    endif()
    set(${salida} "${texto}" PARENT_SCOPE)
endfunction()

function(exige texto patron)
    if(NOT texto MATCHES "${patron}")
        message(FATAL_ERROR "falta \"${patron}\" en:\n${texto}")
    endif()
endfunction()

simula(primera --partidas 200 --semilla 3)
exige("${primera}" "veces jugado al mus: 0 -> 200\n")
simula(segunda --partidas 200 --semilla 3)
exige("${segunda}" "veces jugado al mus: 200 -> 400\n")
file(READ "${carpeta}/Datos/Borinda_v2025_LosMejores.txt" records)
exige("${records}" "NombreJugadorHumano=Tu nombre")
file(READ "${carpeta}/Datos/Borinda_v2025_opciones_bk.ini" copia)
exige("${copia}" "VecesJugadoAlMus= 400 ")

# The history file too, in the game's own form: Windows-1252 and CR LF.
set(historial "${TRABAJO}/sim-historial.txt")
simula(salvada --partidas 1 --semilla 5 --salvar-en-mano 5 --historial ${historial})
file(READ "${historial}" texto HEX)
exige("${texto}" "^536f6e69646f3d46616c736f0d0a")  # "Sonido=Falso\r\n"
exige("${texto}" "50756e7475616369f36e")  # "Puntuación", ó a single byte
file(REMOVE "${historial}")
string(REGEX MATCH "partida salvada: ([^ ]+) \\(tanteo ([^)]+)\\)" _ "${salvada}")
set(nombre "${CMAKE_MATCH_1}")
set(tanteo "${CMAKE_MATCH_2}")
if(nombre STREQUAL "")
    message(FATAL_ERROR "no se ha salvado la partida:\n${salvada}")
endif()
simula(cargada --partidas 1 --semilla 5 --cargar ${nombre})
exige("${cargada}" "partida cargada: ${nombre} \\(tanteo ${tanteo}\\), fichero borrado\n")
file(GLOB quedan "${carpeta}/Partidas/*.sav")
if(quedan)
    message(FATAL_ERROR "quedan partidas salvadas: ${quedan}")
endif()
file(REMOVE_RECURSE "${carpeta}")

# A check that fails says what failed and ends the run with status 1: here the
# records cannot be saved, a folder stands where their new file is written.
file(MAKE_DIRECTORY "${carpeta}/Datos/Borinda_v2025_LosMejores.txt.tmp")
execute_process(COMMAND ${SIM} --carpeta ${carpeta} --partidas 1 RESULT_VARIABLE estado
                OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
file(REMOVE_RECURSE "${carpeta}")
if(NOT estado EQUAL 1 OR NOT errores MATCHES
   "^borinda-sim: invariante roto en la mano [0-9]+ \\(partida 1\\): [^\n]*Salva Los Mejores")
    message(FATAL_ERROR "una comprobación que falla: estado ${estado}\n${errores}")
endif()
