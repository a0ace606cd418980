# The Maestro seated as MESA says (the simulator's options, separated by
# blanks): the same seed plays the same match, and not the characters' one.
# A test of its own for each seating: their searches are most of the
# simulator tests' time, and so they run beside the rest.
include(${CMAKE_CURRENT_LIST_DIR}/SimulaFirma.cmake)
separate_arguments(mesa UNIX_COMMAND "${MESA}")
simula(personajes --partidas 30 --semilla 7)
simula(primera ${mesa} --partidas 30 --semilla 7)
simula(segunda ${mesa} --partidas 30 --semilla 7)
if(NOT primera STREQUAL segunda OR primera STREQUAL personajes)
    message(FATAL_ERROR "${MESA}: ${primera} / ${segunda}, con personajes ${personajes}")
endif()
