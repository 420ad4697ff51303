# Sources of the calculation library that are made at build time.

# The rolled I-beam catalogue: its data file becomes a C++ table (checked on the way, see the script).
set(DORVANT_ROLLED_PROFILES_CSV ${PROJECT_SOURCE_DIR}/data/rolled_i_beams_gost_r_57837.csv)
set(DORVANT_ROLLED_PROFILES_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/generate_standart_profil_rows.cmake)
set(DORVANT_ROLLED_PROFILES_CPP ${PROJECT_BINARY_DIR}/generated/foundations/standart_profil_rows.cpp)
add_custom_command(
  OUTPUT ${DORVANT_ROLLED_PROFILES_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${DORVANT_ROLLED_PROFILES_CSV} -DOUTPUT=${DORVANT_ROLLED_PROFILES_CPP}
          -P ${DORVANT_ROLLED_PROFILES_SCRIPT}
  DEPENDS ${DORVANT_ROLLED_PROFILES_CSV} ${DORVANT_ROLLED_PROFILES_SCRIPT}
  COMMENT "Generating the rolled I-beam catalogue from ${DORVANT_ROLLED_PROFILES_CSV}"
  VERBATIM)
target_sources(dorvant_core PRIVATE ${DORVANT_ROLLED_PROFILES_CPP})

# The report document: zip packages and their XML parts.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DORVANT_REPORT_LIBS REQUIRED IMPORTED_TARGET libzip pugixml)
target_link_libraries(dorvant_core PUBLIC PkgConfig::DORVANT_REPORT_LIBS)
