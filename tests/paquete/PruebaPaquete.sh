#!/usr/bin/env bash
# The Debian package holds the game alone, with its desktop entry and icons,
# and unpacked into a temporary folder it starts and shows its first window
# on an X server of its own. Usage: PruebaPaquete.sh BUILD_DIR
set -euo pipefail
construccion=$1
# shellcheck source=../../scripts/pantalla-propia.sh
source "$(dirname "$0")/../../scripts/pantalla-propia.sh"
falla() {
    echo "PruebaPaquete: $*" >&2
    exit 1
}

(cd "$construccion" && cpack -G DEB -B "$temporal/cpack") >"$temporal/cpack.txt" 2>&1 ||
    { cat "$temporal/cpack.txt" >&2; falla "cpack no hizo el paquete"; }
deb=$(ls "$temporal"/cpack/borinda_*.deb)
raiz=$temporal/raiz
dpkg-deb -x "$deb" "$raiz"

metainfo=usr/share/metainfo/es.borinda.Borinda.metainfo.xml
unidad=usr/lib/systemd/system/borinda-servidor.service
for f in usr/bin/borinda usr/share/applications/borinda.desktop "$metainfo" \
    usr/share/borinda/Borinda_manifiesto.txt usr/share/borinda/Musica/Borinda.mp3 \
    usr/bin/borinda-servidor "$unidad" usr/lib/sysusers.d/borinda.conf usr/share/doc/borinda/red.md; do
    [ -f "$raiz/$f" ] || falla "falta $f"
done
for lado in 16 22 24 32 48 64 128 256; do
    [ -f "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/borinda.png" ] ||
        falla "falta el icono de $lado"
done
for ajeno in borinda-sim borinda-recursos borinda-bench; do
    [ ! -e "$raiz/usr/bin/$ajeno" ] || falla "el paquete lleva $ajeno"
done
[ ! -e "$raiz/usr/share/borinda/Iconos" ] || falla "los iconos del tema van con los recursos"
desktop-file-validate "$raiz/usr/share/applications/borinda.desktop"
appstreamcli validate --no-net "$raiz/$metainfo" >"$temporal/appstream.txt" 2>&1 ||
    { cat "$temporal/appstream.txt" >&2; falla "appstreamcli no acepta $metainfo"; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || falla "la sección no es games"
depende=$(dpkg-deb -f "$deb" Depends)
for p in gstreamer1.0-plugins-good libqt6widgets6 libqt6multimedia6 qt6-wayland libqt6websockets6; do
    [[ $depende == *"$p"* ]] || falla "no depende de $p: $depende"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = pavucontrol ] || falla "no recomienda pavucontrol"

# The server's service: its user made on install, and a unit that systemd
# reads without a complaint and rates as hardened (an exposure of 2.0 at most
# out of 10).
dpkg-deb -e "$deb" "$temporal/control"
for guion in postinst prerm postrm; do
    [ -x "$temporal/control/$guion" ] || falla "falta el guion $guion"
done
grep -q "systemd-sysusers borinda.conf" "$temporal/control/postinst" ||
    falla "postinst no crea el usuario del servidor"
grep -q '^User=borinda$' "$raiz/$unidad" || falla "el servicio no corre como borinda"
mkdir -p "$raiz/etc"
systemd-sysusers --root="$raiz" >/dev/null 2>&1 || falla "systemd-sysusers no acepta borinda.conf"
grep -q '^borinda:x:[0-9]*:[0-9]*:[^:]*:/var/lib/borinda:' "$raiz/etc/passwd" ||
    falla "no se crea el usuario del sistema borinda"
grep -q '^StateDirectory=borinda$' "$raiz/$unidad" || falla "el servicio no guarda en /var/lib/borinda"
systemd-analyze security --offline=yes --threshold=20 --root="$raiz" "$raiz/$unidad" \
    >"$temporal/seguridad.txt" 2>&1 || { cat "$temporal/seguridad.txt" >&2; falla "el servicio no está endurecido"; }
! grep -E "Unknown|ignoring|Failed" "$temporal/seguridad.txt" >&2 || falla "systemd no lee bien el servicio"
# The installed server answers on the terminal and listens on the loopback,
# on a port the system chose; it ends by itself and is stopped by its pid.
"$raiz/usr/bin/borinda-servidor" --help | grep -q "^uso: borinda-servidor" || falla "borinda-servidor --help"
"$raiz/usr/bin/borinda-servidor" --puerto 0 --vida 20 >"$temporal/servidor.txt" 2>&1 &
servidor=$!
for _ in $(seq 100); do
    grep -q "escucha en ws://127.0.0.1:" "$temporal/servidor.txt" && break
    sleep 0.1
done
grep -q "escucha en ws://127.0.0.1:" "$temporal/servidor.txt" || { cat "$temporal/servidor.txt" >&2; falla "el servidor no escucha"; }
kill "$servidor"
wait "$servidor" || true

pantalla_propia 1024x768 || falla "no arrancó Xvfb"

mkdir -p "$temporal/casa" "$temporal/ejecucion"
chmod 700 "$temporal/ejecucion"
env -i PATH="$PATH" HOME="$temporal/casa" XDG_RUNTIME_DIR="$temporal/ejecucion" \
    PULSE_SERVER="unix:$temporal/no-hay-servidor" DISPLAY=":$n" QT_QPA_PLATFORM=xcb \
    "$raiz/usr/bin/borinda" >"$temporal/salida.txt" 2>&1 &
juego=$!
# Its first window covers the screen; a failed installation check would show
# only the small critical box. The installed program runs on the wall clock.
for _ in $(seq 300); do
    kill -0 "$juego" 2>/dev/null || { cat "$temporal/salida.txt" >&2; falla "el juego terminó"; }
    for ventana in $(DISPLAY=":$n" xdotool search --onlyvisible --pid "$juego" 2>/dev/null); do
        ancho=$(DISPLAY=":$n" xdotool getwindowgeometry --shell "$ventana" | sed -n 's/^WIDTH=//p')
        if [ "${ancho:-0}" -ge 1000 ]; then
            echo "PruebaPaquete: el juego instalado muestra su ventana"
            exit 0
        fi
    done
    sleep 0.1
done
falla "en 30 s no se vio la ventana del juego"
