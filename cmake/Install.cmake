# `make install`, `make uninstall` and `make package`: the program, its data, and what a
# desktop needs to offer it (menu entry, icons, software-centre description, manual page).
include(GNUInstallDirs)

set(GARMENTIA_ICON_SIZES 32 64 128 256)

# A game's program goes into games/ (/usr/games in the package), as Debian keeps them.
set(GARMENTIA_INSTALL_GAMESDIR games CACHE STRING
    "Folder under the prefix for the program (bin on systems without games/ on the PATH)")
install(TARGETS garmentia RUNTIME DESTINATION ${GARMENTIA_INSTALL_GAMESDIR})
# `cmake --install --strip` (make install) and the package strip the program as Debian's
# packaging tools do: without symbols, and without the compilers' .comment and .note notes.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            --remove-section=.note --strip-unneeded
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GARMENTIA_INSTALL_GAMESDIR}/garmentia\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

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
# The manual page and the changelog are installed compressed, without a name or a time
# stamp in the compressed file, so the same sources make the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(GARMENTIA_COMPRESSED ${GARMENTIA_DIST_FOLDER}/garmentia.6.gz
    ${GARMENTIA_DIST_FOLDER}/changelog.gz)
add_custom_command(OUTPUT ${GARMENTIA_COMPRESSED}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/dist/changelog ${GARMENTIA_DIST_FOLDER}
    COMMAND ${GZIP_PROGRAM} -9nf ${GARMENTIA_DIST_FOLDER}/changelog
    COMMAND ${GZIP_PROGRAM} -9nkf ${GARMENTIA_DIST_FOLDER}/garmentia.6
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog ${GARMENTIA_DIST_FOLDER}/garmentia.6
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(garmentia_compressed ALL DEPENDS ${GARMENTIA_COMPRESSED})
install(FILES ${GARMENTIA_DIST_FOLDER}/garmentia.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The software centre's screenshot, which the metainfo names at the homepage: the dressed
# closet as the picture key saves it, from a headless run of the game just built.
set(GARMENTIA_SCREENSHOT ${GARMENTIA_DIST_FOLDER}/screenshot.png)
add_custom_command(OUTPUT ${GARMENTIA_SCREENSHOT}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:garmentia> -DDATA=${CMAKE_SOURCE_DIR}/data
            -DSCRIPT=${CMAKE_SOURCE_DIR}/dist/screenshot.script
            -DWORK=${CMAKE_BINARY_DIR}/screenshot-run -DOUTPUT=${GARMENTIA_SCREENSHOT}
            -P ${CMAKE_SOURCE_DIR}/cmake/Screenshot.cmake
    DEPENDS garmentia ${GARMENTIA_DATA_FILES} dist/screenshot.script cmake/Screenshot.cmake
    COMMENT "Playing the screenshot")
add_custom_target(garmentia_screenshot ALL DEPENDS ${GARMENTIA_SCREENSHOT})
# The licence, the changes and the screenshot, where Debian looks for a package's documents
# (/usr/share/doc/garmentia).
set(GARMENTIA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/garmentia)
install(FILES ${GARMENTIA_DIST_FOLDER}/changelog.gz dist/copyright ${GARMENTIA_SCREENSHOT}
        DESTINATION ${GARMENTIA_INSTALL_DOCDIR})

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
# The window shows the same icon at one of those sizes, compiled into the window backend.
set(GARMENTIA_WINDOW_ICON_SIZE 64)
set(GARMENTIA_WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/WindowIcon.cpp)
add_custom_command(OUTPUT ${GARMENTIA_WINDOW_ICON_SOURCE}
    COMMAND icons --source ${CMAKE_SOURCE_DIR}/data ${GARMENTIA_WINDOW_ICON_SOURCE}
            ${GARMENTIA_WINDOW_ICON_SIZE}
    DEPENDS icons ${GARMENTIA_DATA_FILES}
    COMMENT "Drawing the window's icon")
target_sources(garmentia_sdl PRIVATE ${GARMENTIA_WINDOW_ICON_SOURCE})
# Each by name: whatever else the folder may hold (an icon of an earlier name) stays out.
foreach(size ${GARMENTIA_ICON_SIZES})
    install(FILES ${GARMENTIA_ICON_FOLDER}/${size}x${size}/apps/${GARMENTIA_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME garmentia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Garmentia Workshop")
set(CPACK_PACKAGE_CONTACT "Garmentia Workshop <garmentia@garmentia.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game for children")
# The extended description, one line a line of the package's description.
file(READ dist/description.txt CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://garmentia.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries (SDL2, libpng, the C++ library) are found from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
