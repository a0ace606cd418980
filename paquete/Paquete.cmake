# What a person installs: the game, its resources, its desktop entry and its
# icons, the network server with its systemd unit (component "juego"), and the
# Debian package made of that alone; the simulator, the measurements and the
# generator stay out.
install(FILES ${CMAKE_SOURCE_DIR}/paquete/borinda.desktop DESTINATION share/applications
        COMPONENT juego)
# What the desktop's software centre shows of the game.
install(FILES ${CMAKE_SOURCE_DIR}/paquete/es.borinda.Borinda.metainfo.xml DESTINATION share/metainfo
        COMPONENT juego)

# The server runs as a service of its own system user, its data in
# /var/lib/borinda (the unit's StateDirectory).
install(FILES ${CMAKE_SOURCE_DIR}/paquete/borinda-servidor.service
        DESTINATION lib/systemd/system COMPONENT juego)
install(FILES ${CMAKE_SOURCE_DIR}/paquete/borinda-servidor.sysusers DESTINATION lib/sysusers.d
        RENAME borinda.conf COMPONENT juego)
install(FILES ${CMAKE_SOURCE_DIR}/docs/red.md DESTINATION share/doc/borinda COMPONENT juego)

set(CPACK_PACKAGE_NAME borinda)
set(CPACK_PACKAGE_VENDOR "Borinda")
set(CPACK_PACKAGE_CONTACT "Borinda <borinda@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mus de parejas para el escritorio")
set(CPACK_PACKAGE_DESCRIPTION "Juega al mus de cuatro con un compañero de la máquina contra dos \
rivales de la máquina: mus, descartes, señas, los cuatro lances con sus envites hasta el órdago, \
juegos y vacas. Trae también borinda-servidor, que reúne mesas en red a las que se llega con su \
código, con los personajes en los asientos que nadie toma.")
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
# The server's user and systemd's reload on install, its stop on removal.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/paquete/deb/postinst
    ${CMAKE_SOURCE_DIR}/paquete/deb/prerm ${CMAKE_SOURCE_DIR}/paquete/deb/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
