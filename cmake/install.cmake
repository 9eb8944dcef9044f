# What `make install` and `make deb` put where: the programs into bin/, the
# demo into share/varnok/demo/, the manual pages (made from man/*.scd) into
# share/man/, the README, the docs/ pages, the copyright and the changelog
# into share/doc/varnok/.

# ---- manual pages: each written once in scdoc, made into roff here (and
# tidied by man/tidy.awk, so that mandoc's lint finds nothing) -------------
find_program(VARNOK_SCDOC scdoc)
find_program(VARNOK_GZIP gzip)
file(GLOB VARNOK_MAN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.scd)
set(VARNOK_MAN_PAGES "")
if(VARNOK_SCDOC AND VARNOK_GZIP)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
  foreach(source ${VARNOK_MAN_SOURCES})
    get_filename_component(page ${source} NAME_WLE)  # varnok.1
    string(REGEX REPLACE "^.*\\." "" section ${page})
    set(roff ${CMAKE_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${roff} ${roff}.gz
      COMMAND sh -c "scdoc < \"$1\" > \"$2.scdoc\" && awk -f \"$3\" \"$2.scdoc\" > \"$2\" && gzip -9nc \"$2\" > \"$2.gz\""
              sh ${source} ${roff} ${CMAKE_SOURCE_DIR}/man/tidy.awk
      DEPENDS ${source} ${CMAKE_SOURCE_DIR}/man/tidy.awk
      COMMENT "Manual page ${page}"
      VERBATIM)
    list(APPEND VARNOK_MAN_PAGES ${roff})
    install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(man ALL DEPENDS ${VARNOK_MAN_PAGES})
else()
  message(STATUS "scdoc or gzip not found: no manual pages")
endif()

# ---- the programs and the demo ----------------------------------------------
install(TARGETS ${VARNOK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(installed_demo ${CMAKE_INSTALL_DATADIR}/varnok/demo)
# The demo's program folder holds the design menu; installed, that is a
# link to the installed program, which finds the installed varnok beside
# itself.
install(DIRECTORY ${CMAKE_BINARY_DIR}/demo/ DESTINATION ${installed_demo} PATTERN GEN EXCLUDE)
file(RELATIVE_PATH menu_link ${CMAKE_INSTALL_FULL_DATADIR}/varnok/demo/GEN/SALES
     ${CMAKE_INSTALL_FULL_BINDIR}/quintel-demo)
install(CODE "
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed_demo}/GEN/SALES\")
  file(MAKE_DIRECTORY \"\${folder}\")
  file(REMOVE \"\${folder}/QUINTEL\")
  file(CREATE_LINK \"${menu_link}\" \"\${folder}/QUINTEL\" SYMBOLIC)
  message(STATUS \"Installing: \${folder}/QUINTEL -> ${menu_link}\")")

# ---- documents ----------------------------------------------------------------
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "*.svg")
# The changelog is kept in Debian's form and says which version is the
# newest: it has to be this one.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^varnok \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}: ${changelog_top}")
endif()
if(VARNOK_GZIP)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
  set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(
    OUTPUT ${changelog_gz}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog_gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(changelog ALL DEPENDS ${changelog_gz})
  install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# ---- the Debian package (`make deb`) --------------------------------------
# What the package holds, built without the tests and benchmarks: packing
# builds only what is installed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(deb-contents)
add_dependencies(deb-contents ${VARNOK_PROGRAMS} demo)
# The manual pages and the changelog are made only where scdoc and gzip are.
foreach(target man changelog)
  if(TARGET ${target})
    add_dependencies(deb-contents ${target})
  endif()
endforeach()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VARNOK developers <varnok@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design editor of a character-mode database application generator")
set(CPACK_PACKAGE_DESCRIPTION
    "VARNOK edits the designs of a character-mode database application:\n"
    "the screen attribute editor with its specification language, the\n"
    "relations designer, the procedure designer and the form designer, on an\n"
    "80 x 25 text screen in the terminal or headless. It reads and writes the\n"
    "application's files byte for byte. A demo application is included.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries' packages as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packed relative relocations need the dynamic linker of glibc 2.36, which
# the program asks for by a version (GLIBC_ABI_DT_RELR) that names no symbol,
# so dpkg-shlibdeps does not see it.
if(VARNOK_LLD_VERSION VERSION_GREATER_EQUAL 15)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36)")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/build[^/]*/")
include(CPack)
