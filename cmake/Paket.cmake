# The Debian package: `cpack -G DEB` in the build folder packs the install below /usr. Its
# library dependencies come from the programs themselves (dpkg-shlibdeps); the printouts need
# the metric-compatible fonts besides. The copyright file, the changelog and the manual pages
# are part of the install itself (docs/CMakeLists.txt); Debian's checker expects them in every
# package, as it expects a maintainer it can write to and a section of its own list.
set(CPACK_PACKAGE_NAME vantrel2026)
# A new version gets its entry at the top of docs/paket/changelog (tools/test compares them).
set(CPACK_PACKAGE_VERSION 5.01)
set(CPACK_PACKAGE_VENDOR "Verlag Tovar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lohnsteuer, Entgeltabrechnung und Einkommensteuer berechnen")
set(CPACK_PACKAGE_DESCRIPTION [[
Vantrel 2026 berechnet für einen Arbeitnehmer die Lohnsteuer der Jahre 1990
bis 2026 und seine Entgeltabrechnung mit den Beiträgen zur Sozialversicherung,
vom Brutto zum Netto und vom Netto zum Brutto, und für einen Steuerpflichtigen
die Einkommensteuer der Jahre 1988 bis 2026. Dazu kommen Tabellen,
Jahresvergleiche, der Steuerklassen-Vergleich eines Ehepaars, die geringfügige
Beschäftigung und Ausdrucke jeder Seite.

Das Paket enthält das Hauptprogramm Vantrl32, das Schnellstartsymbol VtrlTray,
die Prüfung der gespeicherten Optionen Setprobe und die Anleitung als PDF.
Andere Programme rechnen über den Sitzungsbus mit dem Hauptprogramm.]])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Verlag Tovar <maintainers@users.noreply.c-seed-08794d2e.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
# Installed with DESTDIR into the prefix the package installs to, so that the menu entry names
# the program where the package puts it; the programs without their debugging information.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
