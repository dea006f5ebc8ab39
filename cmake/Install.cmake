# What `cmake --install` puts where. The program, its sound module and its card
# sound live together in one private folder (the program finds the other two
# beside its own real path), with a link to the program where commands are
# looked for, and the solver there too (when the tools are built); then the
# menu entry, its icon, the AppStream metainfo and the manual pages.
#
# Two layouts:
# - by default, for `cmake --install build --prefix ~/.local`: the private
#   folder is lib/zelora/ (by GNUInstallDirs), the link is in bin/;
# - ZELORA_DEBIAN_LAYOUT=ON, for the Debian package (scripts/package): the
#   layout of Debian's games, the link in games/, the program and the module in
#   lib/games/zelora/, the card sound (which no architecture changes) in
#   share/games/zelora/ with a link to it beside the program, and the
#   copyright file and changelog that every Debian package carries.

option(ZELORA_DEBIAN_LAYOUT "Install in the layout of Debian's games, with the Debian documentation files" OFF)

# The icon in the hicolor theme: one entry per picture drawn, a file in assets/
# and its hicolor size ("scalable" for an SVG, else for example "32x32").
set(ZELORA_ICONS "icon.svg=scalable" "icon16.svg=16x16" "icon24.svg=24x24" "icon32.svg=32x32")

set(zelora_dist "${PROJECT_SOURCE_DIR}/dist")
if(ZELORA_DEBIAN_LAYOUT)
  set(zelora_bindir "games")
  set(zelora_pkgdir "lib/games/zelora")
  set(zelora_sounddir "share/games/zelora")
else()
  set(zelora_bindir "${CMAKE_INSTALL_BINDIR}")
  set(zelora_pkgdir "${CMAKE_INSTALL_LIBDIR}/zelora")
  set(zelora_sounddir "${zelora_pkgdir}")
endif()

# A relative symbolic link at install time; both paths are under the prefix
# unless absolute.
function(zelora_install_link target link)
  install(CODE "
    set(zelora_paths)
    foreach(p \"${target}\" \"${link}\")
      if(IS_ABSOLUTE \"\${p}\")
        list(APPEND zelora_paths \"\$ENV{DESTDIR}\${p}\")
      else()
        list(APPEND zelora_paths \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${p}\")
      endif()
    endforeach()
    list(GET zelora_paths 0 zelora_target)
    list(GET zelora_paths 1 zelora_link)
    get_filename_component(zelora_link_dir \"\${zelora_link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${zelora_link_dir}\")
    file(RELATIVE_PATH zelora_relative \"\${zelora_link_dir}\" \"\${zelora_target}\")
    message(STATUS \"Installing: \${zelora_link} -> \${zelora_relative}\")
    file(CREATE_LINK \"\${zelora_relative}\" \"\${zelora_link}\" SYMBOLIC)
  ")
endfunction()

# The program, its module (a library no other program loads: not executable)
# and the card sound. Neither gets a run path: their libraries are where the
# system keeps them, and the program loads the module by its full path.
# (qt_standard_project_setup() would give both $ORIGIN and $ORIGIN/../lib/...,
# a dozen failed look-ups for every library at every start.)
set_target_properties(zelora zelora-sound PROPERTIES INSTALL_RPATH "")
install(TARGETS zelora RUNTIME DESTINATION "${zelora_pkgdir}")
install(TARGETS zelora-sound LIBRARY DESTINATION "${zelora_pkgdir}"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES "${CMAKE_BINARY_DIR}/carta.wav" DESTINATION "${zelora_sounddir}" OPTIONAL)
if(NOT zelora_sounddir STREQUAL zelora_pkgdir)
  zelora_install_link("${zelora_sounddir}/carta.wav" "${zelora_pkgdir}/carta.wav")
endif()
zelora_install_link("${zelora_pkgdir}/zelora" "${zelora_bindir}/zelora")
# The solver, where commands are looked for, when the tools are built.
if(TARGET zelora-solve)
  install(TARGETS zelora-solve RUNTIME DESTINATION "${zelora_bindir}")
endif()

# The menu entry, its icon and the software centre's description.
install(FILES "${zelora_dist}/zelora.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(icon IN LISTS ZELORA_ICONS)
  string(REPLACE "=" ";" icon "${icon}")
  list(GET icon 0 icon_file)
  list(GET icon 1 icon_size)
  get_filename_component(icon_ext "${icon_file}" LAST_EXT)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/${icon_file}"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_size}/apps"
    RENAME "zelora${icon_ext}")
endforeach()
configure_file("${zelora_dist}/example.brivandi.Zelora.metainfo.xml.in"
  "${CMAKE_BINARY_DIR}/example.brivandi.Zelora.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/example.brivandi.Zelora.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual pages (the solver's with the solver), compressed as manual pages
# are; with the Debian layout also the copyright file and the changelog.
if(IS_ABSOLUTE "${zelora_pkgdir}")
  set(zelora_libdir_abs "${zelora_pkgdir}")
else()
  set(zelora_libdir_abs "${CMAKE_INSTALL_PREFIX}/${zelora_pkgdir}")
endif()
set(zelora_manuals zelora)
if(TARGET zelora-solve)
  list(APPEND zelora_manuals zelora-solve)
endif()
set(zelora_gzipped)
set(zelora_gzip_pairs)
foreach(manual IN LISTS zelora_manuals)
  configure_file("${zelora_dist}/${manual}.6.in" "${CMAKE_BINARY_DIR}/dist/${manual}.6" @ONLY)
  list(APPEND zelora_gzipped "${CMAKE_BINARY_DIR}/dist/${manual}.6.gz")
  list(APPEND zelora_gzip_pairs "${CMAKE_BINARY_DIR}/dist/${manual}.6=${CMAKE_BINARY_DIR}/dist/${manual}.6.gz")
endforeach()
if(ZELORA_DEBIAN_LAYOUT)
  list(APPEND zelora_gzipped "${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz")
  list(APPEND zelora_gzip_pairs "${zelora_dist}/changelog=${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz")
endif()
foreach(pair IN LISTS zelora_gzip_pairs)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 plain)
  list(GET pair 1 gzipped)
  # -9n: the smallest file, and the same bytes from every build.
  add_custom_command(OUTPUT "${gzipped}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${plain}" "${gzipped}"
    DEPENDS "${plain}"
    VERBATIM)
endforeach()
add_custom_target(zelora-docs ALL DEPENDS ${zelora_gzipped})
foreach(manual IN LISTS zelora_manuals)
  install(FILES "${CMAKE_BINARY_DIR}/dist/${manual}.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endforeach()
if(ZELORA_DEBIAN_LAYOUT)
  install(FILES "${zelora_dist}/copyright" "${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
