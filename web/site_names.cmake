# Writes the site's named files into SITE: each of HASHED (in PARTS, separated by commas) as
# NAME.HASH.EXT after its contents (pelmora.js naming the two builds of the module by their new
# names, and loading the one with WebAssembly's vectors where the browser validates it), INDEX
# with every @NAME_stem_ext@ set to such a name, and the service worker from WORKER with the
# version (a hash of every file) and the list to cache (CACHED, the plain names already in SITE).
# Each written file also goes out precompressed (GZIP, and BROTLI when set); named files of
# earlier builds are removed. A new build changes the names of what changed, so a browser may keep
# every named file for good and revalidate only index.html and sw.js.
string(REPLACE "," ";" hashed "${HASHED}")
string(REPLACE "," ";" cached "${CACHED}")

function(compress file)
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} RESULT_VARIABLE failed)
  if(NOT failed AND BROTLI)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${file} RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endfunction()

# A file written only when its contents differ, so an unchanged one keeps its time.
function(write_site_file name text)
  set(path ${SITE}/${name})
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text AND EXISTS ${path}.gz AND (NOT BROTLI OR EXISTS ${path}.br))
      return()
    endif()
  endif()
  file(WRITE ${path}.part "${text}")
  file(RENAME ${path}.part ${path})
  compress(${path})
endfunction()

# A module of one function using a 128-bit vector instruction (i8x16.popcnt of a splat): a browser
# that validates it runs the module built with vectors. The one probe, for the loader and the
# service worker alike.
set(SIMD_PROBE "[0,97,115,109,1,0,0,0,1,5,1,96,0,1,123,3,2,1,0,10,10,1,8,0,65,0,253,15,253,98,11]")
set(SIMD_TEST "(()=>{try{return WebAssembly.validate(new Uint8Array(${SIMD_PROBE}))}catch(e){return false}})()")

set(names)
set(wasm_name "")
set(simd_wasm_name "")
foreach(f ${hashed})
  string(REGEX MATCH "^(.*)\\.([a-z]+)$" _ ${f})
  set(stem ${CMAKE_MATCH_1})
  set(ext ${CMAKE_MATCH_2})
  if(f STREQUAL "pelmora.js")
    # The module's loader names its wasm; it must load the same build's. One loader serves both
    # builds, which must have asked for the same (the vector build's loader is checked to be it).
    if(NOT wasm_name OR NOT simd_wasm_name)
      message(FATAL_ERROR "pelmora.wasm and pelmora-simd.wasm must be named before pelmora.js")
    endif()
    file(READ ${PARTS}/${f} text)
    file(READ ${PARTS}/pelmora-simd.js simd_loader)
    string(REPLACE "\"pelmora-simd.wasm\"" "\"pelmora.wasm\"" simd_loader "${simd_loader}")
    if(NOT simd_loader STREQUAL text)
      message(FATAL_ERROR "pelmora-simd.js is not pelmora.js: the two builds of the module need loaders of their own")
    endif()
    string(FIND "${text}" "\"pelmora.wasm\"" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "pelmora.js does not name \"pelmora.wasm\"")
    endif()
    # ?plain-wasm in the page's address takes the plain build (the tests of it).
    string(REPLACE "\"pelmora.wasm\""
           "(!/[?&]plain-wasm(&|$)/.test(location.search)&&${SIMD_TEST}?\"${simd_wasm_name}\":\"${wasm_name}\")"
           text "${text}")
    string(SHA256 h "${text}")
  else()
    file(SHA256 ${PARTS}/${f} h)
  endif()
  string(SUBSTRING ${h} 0 16 h)
  set(name ${stem}.${h}.${ext})
  if(f STREQUAL "pelmora.wasm")
    set(wasm_name ${name})
  elseif(f STREQUAL "pelmora-simd.wasm")
    set(simd_wasm_name ${name})
  endif()
  if(NOT EXISTS ${SITE}/${name} OR (NOT ext STREQUAL "png" AND (NOT EXISTS ${SITE}/${name}.gz OR (BROTLI AND NOT EXISTS ${SITE}/${name}.br))))
    if(f STREQUAL "pelmora.js")
      file(WRITE ${SITE}/${name}.part "${text}")
      file(RENAME ${SITE}/${name}.part ${SITE}/${name})
    else()
      file(COPY_FILE ${PARTS}/${f} ${SITE}/${name})
    endif()
    if(NOT ext STREQUAL "png")
      compress(${SITE}/${name})
    endif()
  endif()
  string(REPLACE "." "_" key ${f})
  set(NAME_${key} ${name})
  list(APPEND names ${name})
endforeach()

# Named files of earlier builds (and their compressed copies) are not part of this one, nor are
# the same files under their plain names (builds before files were named).
foreach(f ${hashed})
  file(REMOVE ${SITE}/${f} ${SITE}/${f}.gz ${SITE}/${f}.br)
endforeach()
string(REPEAT "[0-9a-f]" 16 hex)
file(GLOB present RELATIVE ${SITE} ${SITE}/*)
foreach(f ${present})
  if(f MATCHES "^[a-z_-]+\\.${hex}\\.[a-z]+(\\.gz|\\.br)?$")
    string(REGEX REPLACE "(\\.gz|\\.br)$" "" plain ${f})
    list(FIND names ${plain} kept)
    if(kept EQUAL -1)
      file(REMOVE ${SITE}/${f})
    endif()
  endif()
endforeach()

file(READ ${INDEX} text)
string(REGEX MATCHALL "@NAME_[A-Za-z_-]+@" wanted "${text}")
foreach(w ${wanted})
  string(REPLACE "@" "" w ${w})
  if(NOT DEFINED ${w})
    message(FATAL_ERROR "${INDEX} asks for ${w}, a file the site does not name")
  endif()
endforeach()
string(CONFIGURE "${text}" text @ONLY)
write_site_file(index.html "${text}")

# The version: every file of the site, so any change gives a new cache.
set(all "")
foreach(f index.html ${names} ${cached})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND all "${f} ${h}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)
set(PELMORA_SITE_VERSION "pelmora-${version}")
# The worker's lists: the content-named files (its install may take the browser's cached copy,
# which is this version's by its name), the plain ones (fetched past the browser's cache); the
# catalogues are neither: each is kept once a language asks for it.
list(JOIN names "\", \"" listed)
set(plain_cached ${cached})
list(FILTER plain_cached EXCLUDE REGEX "^locale/")
list(JOIN plain_cached "\", \"" listed_plain)
set(PELMORA_SITE_NAMED_FILES "[\"${listed}\"]")
set(PELMORA_SITE_SIMD_MODULE ${simd_wasm_name})
set(PELMORA_SITE_PLAIN_MODULE ${wasm_name})
set(PELMORA_SITE_SIMD_TEST ${SIMD_TEST})
set(PELMORA_SITE_PLAIN_FILES "[\"./\", \"index.html\", \"${listed_plain}\"]")
file(READ ${WORKER} text)
string(CONFIGURE "${text}" text @ONLY)
write_site_file(sw.js "${text}")
