# The real program's command line, answered on the terminal before any window
# opens: CASO is ayuda, version, opcion_mala or sin_pantalla. Each run has no
# screen unless the case gives one, so a program that went on to open its
# windows would end otherwise.
cmake_minimum_required(VERSION 3.25)
set(sin_pantalla --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

# Runs the program; `entorno` is a list of `cmake -E env` arguments.
function(lanza entorno)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${entorno} ${PROGRAMA} ${ARGN}
                    RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
    set(estado "${estado}" PARENT_SCOPE)
    set(salida "${salida}" PARENT_SCOPE)
    set(errores "${errores}" PARENT_SCOPE)
endfunction()

# Exit code `codigo`, nothing on standard output, and on standard error one
# Spanish line that holds each of the other arguments, never Qt's own.
function(una_linea codigo)
    string(REGEX MATCHALL "\n" saltos "${errores}")
    list(LENGTH saltos lineas)
    if(NOT estado EQUAL codigo OR NOT salida STREQUAL "" OR NOT lineas EQUAL 1
       OR NOT errores MATCHES "^borinda: " OR errores MATCHES "Qt|plugin|application")
        message(FATAL_ERROR "se esperaba el estado ${codigo} y una línea; estado ${estado}\n"
                            "salida: ${salida}\nerrores: ${errores}")
    endif()
    foreach(texto IN LISTS ARGN)
        string(FIND "${errores}" "${texto}" donde)
        if(donde EQUAL -1)
            message(FATAL_ERROR "la línea no dice \"${texto}\": ${errores}")
        endif()
    endforeach()
endfunction()

if(CASO STREQUAL "ayuda")
    foreach(opcion --help -h)
        lanza("${sin_pantalla}" ${opcion})
        if(NOT estado EQUAL 0 OR NOT errores STREQUAL ""
           OR NOT salida MATCHES "^uso: borinda .*--version.*--asiento N.*-platform.*DISPLAY")
            message(FATAL_ERROR "borinda ${opcion}: estado ${estado}\n${salida}${errores}")
        endif()
    endforeach()
elseif(CASO STREQUAL "version")
    lanza("${sin_pantalla}" --version)
    if(NOT estado EQUAL 0 OR NOT errores STREQUAL ""
       OR NOT salida STREQUAL "Borinda Versión 2025-01. Enero 2025\n")
        message(FATAL_ERROR "borinda --version: estado ${estado}\n${salida}${errores}")
    endif()
elseif(CASO STREQUAL "opcion_mala")
    # What is wrong is said before the missing screen.
    foreach(mala "--desconocida" "palabra" "-platform" "--style=fusion;sobra" "-x" "--asiento;4"
                 "--asiento;-1" "--asiento")
        lanza("${sin_pantalla}" ${mala})
        list(GET mala -1 nombrada)
        una_linea(2 "${nombrada}")
    endforeach()
elseif(CASO STREQUAL "sin_pantalla")
    lanza("${sin_pantalla}")
    una_linea(1 DISPLAY WAYLAND_DISPLAY)
    lanza("${sin_pantalla};QT_QPA_PLATFORM=xcb")
    una_linea(1 DISPLAY xcb)
    # A good seat is taken, and the screen is what is missing.
    lanza("${sin_pantalla}" --asiento 3)
    una_linea(1 DISPLAY WAYLAND_DISPLAY)
    lanza("${sin_pantalla}" --asiento=2)
    una_linea(1 DISPLAY WAYLAND_DISPLAY)
    # A platform that does not start: Qt's abort is never reached.
    lanza("${sin_pantalla};DISPLAY=:59999" -platform nada)
    una_linea(1 «nada»)
    lanza("${sin_pantalla};DISPLAY=:59999" -platform xcb)
    una_linea(1 DISPLAY=:59999)
else()
    message(FATAL_ERROR "caso desconocido: ${CASO}")
endif()
