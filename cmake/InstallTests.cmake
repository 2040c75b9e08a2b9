# Installing into a staging folder, running from elsewhere and removing again, the package,
# and lintian's word on it; the package checks need dpkg-deb (lintian: lintian) and skip
# without it. The sanitizer build's package is none that anyone ships (no hardening flags,
# the sanitizers' runtime): lintian judges only the normal build's.
file(GLOB INSTALL_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/install/*.sh)
if(GARMENTIA_SANITIZE)
    list(FILTER INSTALL_TESTS EXCLUDE REGEX "/lintian\\.sh$")
endif()
foreach(script ${INSTALL_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME install.${name}
        COMMAND bash ${script} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # All install from this build tree, which keeps one list of what was installed.
    set_tests_properties(install.${name} PROPERTIES RESOURCE_LOCK install_manifest TIMEOUT 600
        SKIP_RETURN_CODE 77)
endforeach()
