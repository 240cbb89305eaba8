# ERFA, the astronomy library behind the real-time sky. Linux links Debian's
# liberfa-dev. The Windows build compiles the same release from Debian's source
# package, fetched once into the build tree by tools/fetch-erfa-source.
# Defines the target `erfa_library`.
if(WIN32)
  set(ERFA_DIR ${CMAKE_BINARY_DIR}/erfa)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-erfa-source ${ERFA_DIR}
                  RESULT_VARIABLE erfa_fetch)
  if(NOT erfa_fetch EQUAL 0)
    message(FATAL_ERROR "ERFA's source package could not be fetched (see above)")
  endif()
  file(GLOB ERFA_SOURCES ${ERFA_DIR}/erfa-2.0.0/src/*.c)
  list(FILTER ERFA_SOURCES EXCLUDE REGEX "/t_erfa_c[a-z_]*\\.c$")
  add_library(erfa_library STATIC ${ERFA_SOURCES})
  target_include_directories(erfa_library SYSTEM PUBLIC ${ERFA_DIR}/erfa-2.0.0/src)
  target_compile_options(erfa_library PRIVATE -w)
  # What the autotools build writes into config.h (configure.ac of this release).
  target_compile_definitions(erfa_library PRIVATE PACKAGE_VERSION="2.0.0" PACKAGE_VERSION_MAJOR=2
                             PACKAGE_VERSION_MINOR=0 PACKAGE_VERSION_MICRO=0 SOFA_VERSION="20210512")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ERFA REQUIRED IMPORTED_TARGET erfa)
  add_library(erfa_library INTERFACE)
  target_link_libraries(erfa_library INTERFACE PkgConfig::ERFA)
endif()
