# Writes DIR/files.json: the byte size of each file the page downloads, for its loading bar.
# cmake -DDIR=build-web -P WriteSizes.cmake
set(entries)
foreach(name plankway.wasm plankway.data)
    file(SIZE "${DIR}/${name}" size)
    list(APPEND entries "\"${name}\": ${size}")
endforeach()
list(JOIN entries ", " body)
file(WRITE "${DIR}/files.json" "{${body}}\n")
