# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# fortified library calls, the stack protector, format checks, and a read-only relocation
# table bound at start-up (relro, now). Optimisation and debug information stay the build
# type's, and the path map dpkg-buildflags adds is left out: it names the folder the
# command ran in, and the compiler cache shares its results between checkouts only while
# no flag names one.
#
# The sanitizer and fuzzing builds take none: fortified calls need optimisation (the
# sanitizer build has none) and would hide errors the sanitizers are there to find.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(GARMENTIA_SANITIZE OR GARMENTIA_FUZZ)
    return()
endif()
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
    return()
endif()

function(garmentia_debian_flags variable result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

garmentia_debian_flags(CPPFLAGS GARMENTIA_HARDENING_CPPFLAGS)
garmentia_debian_flags(CXXFLAGS GARMENTIA_HARDENING_CXXFLAGS)
garmentia_debian_flags(LDFLAGS GARMENTIA_HARDENING_LDFLAGS)
add_compile_options(${GARMENTIA_HARDENING_CPPFLAGS} ${GARMENTIA_HARDENING_CXXFLAGS})
add_link_options(${GARMENTIA_HARDENING_LDFLAGS})
