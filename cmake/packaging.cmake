# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `./dev.sh package` with `cpack -G DEB`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarnel)
set(CPACK_PACKAGE_VENDOR "The Quarnel developers")
set(CPACK_PACKAGE_CONTACT "The Quarnel developers <quarnel@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calculator that chains two equations")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quarnel.example.com/")
# The extended description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quarnel is a small calculator without an equals key: type a first and a
second value, pick plus, minus, times or divided by, and the answer shows at
once. A second equation takes that answer as its first value, and one button
turns the second equation into the first, so a chain of steps is worked out
one after the other.
.
Around the equations it offers a memory register (M+, M-, MR, Clr), a store
of the last three equations written out in full, and Simple and Advanced
modes.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program maps its window fonts onto these faces, and its icons live in the hicolor theme.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-dejavu-core, hicolor-icon-theme")
# Qt's own texts (its dialogs and context menus) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
