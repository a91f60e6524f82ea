# Writes OUT, the page's one script file, from the PARTS (separated by commas) in SOURCE_DIR, in
# that order: one request on the first frame's path instead of one a part.
string(REPLACE "," ";" parts "${PARTS}")
string(REPLACE "," ", " listed "${PARTS}")
set(text "// The page's scripts in one file, built from web/site: ${listed}.\n")
foreach(part ${parts})
  file(READ ${SOURCE_DIR}/${part} body)
  string(APPEND text "${body}")
  if(NOT body MATCHES "\n$")
    string(APPEND text "\n")
  endif()
endforeach()
file(WRITE ${OUT}.part "${text}")
file(RENAME ${OUT}.part ${OUT})
