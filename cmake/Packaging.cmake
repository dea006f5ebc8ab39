# The Debian package, made by CPack from the install (see Install.cmake):
#   cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZELORA_DEBIAN_LAYOUT=ON
#   cmake --build build-package && cd build-package && cpack
# which scripts/package does. The package's version is the project's with the
# Debian revision of the newest entry of dist/changelog; that entry and the
# newest release of the AppStream metainfo must name the project's version.

file(STRINGS "${PROJECT_SOURCE_DIR}/dist/changelog" zelora_changelog_top LIMIT_COUNT 1)
if(NOT zelora_changelog_top MATCHES "^zelora \\(([^-)]+)-([^)]+)\\)")
  message(FATAL_ERROR "dist/changelog: the first line is not \"zelora (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog: the newest entry is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(zelora_debian_revision "${CMAKE_MATCH_2}")
file(READ "${PROJECT_SOURCE_DIR}/dist/example.brivandi.Zelora.metainfo.xml.in" zelora_metainfo)
if(NOT zelora_metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/example.brivandi.Zelora.metainfo.xml.in: the newest release is not ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Brivandi)
set(CPACK_PACKAGE_CONTACT "Brivandi <zelora@brivandi.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience with the Neapolitan cards")
# The description's first line is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelora is a one-player patience with the 40-card Neapolitan deck.
Twenty-eight cards lie in a triangle over a stepped stone structure;
take away every ten and any two face-up cards that add up to ten,
turn up the cards beneath, and lay the stock three cards at a time.
.
The game speaks Italian; its rules can be read in Italian and English.
.
The package also holds zelora-solve, a command that decides whether a deal
can be won with perfect play, and measures the game's win rate.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zelora_<version>-<revision>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE "${zelora_debian_revision}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZELORA_SITO}/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the program and its module link, by dpkg-shlibdeps; then what
# they need that no link names: the faces the table and the panels are printed
# in. Qt's xcb platform plugin comes with libqt6gui6 and the pictures are drawn
# with QSvgRenderer itself, so neither needs a package of its own. Qt's
# translations put its own texts (the panels' context menu) in the player's
# language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
