# The picture generator keys every picture with the fingerprints of the sources
# that draw it, so an edited drawing is redrawn with no manual step and an
# untouched one is kept. Included by tools/recursos/CMakeLists.txt.
file(GLOB fuentes_huella CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/*.h)
list(APPEND fuentes_huella
     ${CMAKE_SOURCE_DIR}/presentation/GeometriaPersonajes.cpp
     ${CMAKE_SOURCE_DIR}/presentation/GeometriaPersonajes.h
     ${CMAKE_SOURCE_DIR}/presentation/NombresImagenes.cpp
     ${CMAKE_SOURCE_DIR}/players/Reparto.cpp)
set(cabecera_huellas ${CMAKE_CURRENT_BINARY_DIR}/generado/HuellasImagenes.h)
add_custom_command(
    OUTPUT ${cabecera_huellas}
    COMMAND ${CMAKE_COMMAND} -DSALIDA=${cabecera_huellas} "-DFUENTES=${fuentes_huella}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/EscribeHuellas.cmake
    DEPENDS ${fuentes_huella} ${CMAKE_CURRENT_SOURCE_DIR}/imagenes/EscribeHuellas.cmake
    COMMENT "Huellas de las fuentes de las imágenes"
    VERBATIM)
target_sources(borinda-recursos PRIVATE ${cabecera_huellas})
target_include_directories(borinda-recursos PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generado)
