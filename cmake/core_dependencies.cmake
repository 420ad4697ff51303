# Third-party libraries of the calculation library, all from the distribution's packages (scripts/setup installs
# them): libzip reads and writes the report's .dotx/.docx packages, pugixml edits their XML parts.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DORVANT_REPORT_LIBS REQUIRED IMPORTED_TARGET libzip pugixml)
target_link_libraries(dorvant_core PUBLIC PkgConfig::DORVANT_REPORT_LIBS)
