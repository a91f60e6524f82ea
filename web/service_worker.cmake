# Writes SITE/sw.js from SOURCE with @PELMORA_SITE_VERSION@ set to a hash of the site's FILES and
# @PELMORA_SITE_FILES@ to the CACHED list as a JavaScript array (both separated by commas).
string(REPLACE "," ";" files "${FILES}")
set(all "")
foreach(f ${files})
  file(SHA256 ${f} h)
  string(APPEND all ${h})
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)
set(PELMORA_SITE_VERSION "pelmora-${version}")
string(REPLACE "," "\", \"" cached "${CACHED}")
set(PELMORA_SITE_FILES "[\"./\", \"${cached}\"]")
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
