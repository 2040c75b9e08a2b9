# Lays out the page folder beside the built module (run with cmake -P from cmake/Web.cmake):
# copies the page's own files and the icons, writes the manifest with the icons, then the
# service worker with the list of every file it keeps for offline starts and a version made
# from their contents, so that any change of the build gives a new cache and the old one is
# dropped.
#
#   -DSOURCE_DIR -DPAGE_DIR -DSTATIC_FILES=a;b -DICON_FOLDER -DICON_SIZES=192;512
foreach(file ${STATIC_FILES})
    configure_file(${SOURCE_DIR}/web/${file} ${PAGE_DIR}/${file} COPYONLY)
endforeach()
set(kept ${STATIC_FILES} manifest.webmanifest garmentia.js garmentia.wasm garmentia.data)
set(icons "")
foreach(size ${ICON_SIZES})
    configure_file(${ICON_FOLDER}/${size}x${size}/apps/garmentia.png
                   ${PAGE_DIR}/icon-${size}.png COPYONLY)
    list(APPEND kept icon-${size}.png)
    list(APPEND icons
         "{ \"src\": \"icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\" }")
endforeach()
list(JOIN icons ", " PAGE_ICONS)
configure_file(${SOURCE_DIR}/web/manifest.webmanifest ${PAGE_DIR}/manifest.webmanifest @ONLY)
list(SORT kept)

set(digests "")
foreach(file ${kept})
    file(SHA256 ${PAGE_DIR}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 PAGE_VERSION "${digests}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
list(TRANSFORM kept PREPEND "\"./")
list(TRANSFORM kept APPEND "\"")
list(JOIN kept ", " PAGE_FILES)
configure_file(${SOURCE_DIR}/web/service-worker.js ${PAGE_DIR}/service-worker.js @ONLY)
