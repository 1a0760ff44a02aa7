# Writes the service worker with the build's name: a digest of every file of the site, so a
# new build of any of them is a new cache. Run by the web build after the programs link:
#   cmake -DSITE=dir -DTEMPLATE=file -DOUTPUT=file -DVERSION=v -DFILES=a,b,c -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
foreach(file IN LISTS FILES)
  if(file STREQUAL "./")
    continue()
  endif()
  # A folder's address is its index page.
  if(file MATCHES "/$")
    string(APPEND file "index.html")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND contents "${file} ${digest}\n")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING "${build}" 0 16 TIRVANE_BUILD_ID)
set(PROJECT_VERSION "${VERSION}")
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " TIRVANE_SITE_FILES)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
