# cmake -DGENERADOR=borinda-recursos -DREFERENCIA=<build>/recursos/Imagenes
#       -DTEMPORAL=<folder> -P CompruebaGeneracion.cmake
# Makes the pictures again in an empty folder and fails unless every file has
# the same bytes as the build's, and unless a further run redraws nothing.
file(REMOVE_RECURSE ${TEMPORAL})
execute_process(COMMAND ${GENERADOR} --solo imagenes --destino ${TEMPORAL}
                RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "borinda-recursos falló: ${resultado}")
endif()
file(GLOB nuevas RELATIVE ${TEMPORAL}/Imagenes ${TEMPORAL}/Imagenes/*)
file(GLOB hechas RELATIVE ${REFERENCIA} ${REFERENCIA}/*)
list(SORT nuevas)
list(SORT hechas)
if(NOT nuevas STREQUAL hechas)
    message(FATAL_ERROR "la segunda generación no hace los mismos ficheros")
endif()
foreach(nombre IN LISTS nuevas)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TEMPORAL}/Imagenes/${nombre}
                            ${REFERENCIA}/${nombre}
                    RESULT_VARIABLE distinto)
    if(distinto)
        message(FATAL_ERROR "${nombre} no tiene los mismos bytes")
    endif()
endforeach()
execute_process(COMMAND ${GENERADOR} --solo imagenes --destino ${TEMPORAL}
                OUTPUT_VARIABLE salida)
if(NOT salida MATCHES " 0 imágenes dibujadas")
    message(FATAL_ERROR "una pasada sin cambios volvió a dibujar: ${salida}")
endif()
file(REMOVE_RECURSE ${TEMPORAL})
