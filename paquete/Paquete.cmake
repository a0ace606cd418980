# What a person installs: the game, its resources, its desktop entry and its
# icons (component "juego"), and the Debian package made of that alone; the
# simulator, the measurements and the generator stay out.
install(FILES ${CMAKE_SOURCE_DIR}/paquete/borinda.desktop DESTINATION share/applications
        COMPONENT juego)
# What the desktop's software centre shows of the game.
install(FILES ${CMAKE_SOURCE_DIR}/paquete/es.borinda.Borinda.metainfo.xml DESTINATION share/metainfo
        COMPONENT juego)

set(CPACK_PACKAGE_NAME borinda)
set(CPACK_PACKAGE_VENDOR "Borinda")
set(CPACK_PACKAGE_CONTACT "Borinda <borinda@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mus de parejas para el escritorio")
set(CPACK_PACKAGE_DESCRIPTION "Juega al mus de cuatro con un compañero de la máquina contra dos \
rivales de la máquina: mus, descartes, señas, los cuatro lances con sus envites hasta el órdago, \
juegos y vacas.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL juego)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Music and clips play through Qt's GStreamer backend; the tables' lettering
# is DejaVu Sans Condensed; on a Wayland desktop Qt needs its own platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, fonts-dejavu-extra, \
qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pavucontrol")
include(CPack)
