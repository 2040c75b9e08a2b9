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
