# `make install`, `make uninstall` and `make package`: the program, its data, and what a
# desktop needs to offer it (menu entry, icons, software-centre description, manual page).
include(GNUInstallDirs)

set(GARMENTIA_APP_ID org.garmentia.Garmentia)
set(GARMENTIA_ICON_SIZES 32 64 128 256)

install(TARGETS garmentia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The game finds these beside its binary (../share/garmentia) and copies them into the
# player's own folder, so they are installed read-only for everybody.
file(GLOB GARMENTIA_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
install(FILES ${GARMENTIA_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/garmentia)

install(FILES dist/${GARMENTIA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software-centre description and the manual page name the version of project().
set(GARMENTIA_DIST_FOLDER ${CMAKE_BINARY_DIR}/dist)
configure_file(dist/${GARMENTIA_APP_ID}.metainfo.xml.in
               ${GARMENTIA_DIST_FOLDER}/${GARMENTIA_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/garmentia.6.in ${GARMENTIA_DIST_FOLDER}/garmentia.6 @ONLY)
install(FILES ${GARMENTIA_DIST_FOLDER}/${GARMENTIA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GARMENTIA_DIST_FOLDER}/garmentia.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icons are drawn from the data by the icons tool at build time, never by hand.
set(GARMENTIA_ICON_FOLDER ${CMAKE_BINARY_DIR}/icon-theme)
set(GARMENTIA_ICON_FILES)
foreach(size ${GARMENTIA_ICON_SIZES})
    list(APPEND GARMENTIA_ICON_FILES
         ${GARMENTIA_ICON_FOLDER}/${size}x${size}/apps/${GARMENTIA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${GARMENTIA_ICON_FILES}
    COMMAND icons ${CMAKE_SOURCE_DIR}/data ${GARMENTIA_ICON_FOLDER} ${GARMENTIA_APP_ID}
            ${GARMENTIA_ICON_SIZES}
    DEPENDS icons ${GARMENTIA_DATA_FILES}
    COMMENT "Drawing the icons")
add_custom_target(garmentia_icons ALL DEPENDS ${GARMENTIA_ICON_FILES})
install(DIRECTORY ${GARMENTIA_ICON_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Installing into a staging folder, running from elsewhere and removing again; the package
# checks need dpkg-deb and skip without it.
file(GLOB INSTALL_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/install/*.sh)
foreach(script ${INSTALL_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME install.${name}
        COMMAND bash ${script} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # Both install from this build tree, which keeps one list of what was installed.
    set_tests_properties(install.${name} PROPERTIES RESOURCE_LOCK install_manifest TIMEOUT 600
        SKIP_RETURN_CODE 77)
endforeach()

# The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME garmentia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Garmentia Workshop")
set(CPACK_PACKAGE_CONTACT "Garmentia Workshop <garmentia@garmentia.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game for children")
set(CPACK_PACKAGE_DESCRIPTION "Take figures down from the closet shelf, open doors and \
drawers, dress the figures and colour the picture in the artist mode.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries (SDL2, libpng, the C++ library) are found from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
